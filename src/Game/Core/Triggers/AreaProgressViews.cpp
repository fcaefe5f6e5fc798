/*
 * Shows product counts and making progress at a zone. SetMaker and SetAccepter subscribe to a
 * change event, and each event rereads the size of the product list and writes it as text. The
 * maximum comes separately, from whoever calls UpdateMaxValueAnim.
 */
#include "Game/Core/Triggers/AreaProgressViews.h"

#include "Engine/Ui/Ui.h"

namespace cafe
{

REGISTER_TYPE(AreaMakeProgressView);
REGISTER_TYPE(AreaAcceptProgressView);

void AreaCountView::Describe(Fields& fields)
{
    DESCRIBE(fields, _currentValueText, _maxValueText);
}

void AreaCountView::UpdateCurrentValueAnim(int newValue)
{
    _currentValueText->SetText(std::to_string(newValue));
}

void AreaCountView::UpdateMaxValueAnim(int newValue)
{
    _maxValueText->SetText(std::to_string(newValue));
}

void AreaMakeProgressView::Describe(Fields& fields)
{
    AreaCountView::Describe(fields);
    DESCRIBE(fields, _progressImage);
}

void AreaMakeProgressView::SetMaker(IProductMaker& maker)
{
    _progressImage->FillAmount = 0;
    maker.OnMakerChangeValue().Subscribe(
        *this, [this, &maker] { UpdateCurrentValueAnim(static_cast<int>(maker.MakedProducts().size())); });
}

void AreaMakeProgressView::UpdateProgressAnim(float duration, float value)
{
    // The running fill is stopped first, or two tweens would write FillAmount at once. A value of
    // 0 leaves the image empty.
    _fill.Kill();
    _progressImage->FillAmount = 0;
    _fill = Tweens::Fill(*_progressImage, value, duration).SetEase(Ease::Linear);
}

void AreaAcceptProgressView::SetAccepter(IAcceptProducts& accepter)
{
    accepter.OnAccepterChangeValue().Subscribe(
        *this, [this, &accepter] { UpdateCurrentValueAnim(static_cast<int>(accepter.AcceptedProducts().size())); });
}

} // namespace cafe
