#pragma once

#include "Game/Common/View.h"

namespace cafe
{

template <class T> class IFactory : public virtual Interface
{
public:
    virtual T* Create(const T& pfb) = 0;
};

/// Clones view templates. It holds no state, so any number of them behave alike.
class ViewFactory final : public Owner, public virtual IFactory<IView>
{
public:
    /// The clone has no parent and stands where the template does. Answers the first view on its root, if any.
    IView* Create(const IView& pfb) override;

    /// The same, for a caller that knows what its template is.
    template <std::derived_from<IView> T> T& CreateAs(const T& pfb) { return CloneObject(pfb).template Get<T>(); }

private:
    static SceneObject& CloneObject(const IView& pfb);
};

} // namespace cafe
