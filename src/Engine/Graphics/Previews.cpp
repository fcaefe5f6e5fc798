/*
 * Paints pictures of single objects into textures in two ways. A `PreviewCamera` films its subject
 * live through `Graphics::Collect`, with the events that this raises. `ModelPicture` fits a view
 * round a model's vertices, draws its meshes straight into the list, and keeps the texture for the
 * next request with the same model and settings. Both set the view's `subject`, with which
 * `DrawList::Add` lets no mesh cast a shadow.
 */
#include "Engine/Graphics/Previews.h"

#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/MeshRenderer.h"

namespace cafe
{
namespace
{

constexpr float Near = 0.1f;
constexpr float Far = 100;
constexpr float ModelFieldOfView = 20;
constexpr float ModelMargin = 1.08f;

/// From over the viewer's left shoulder, whichever way the camera looks.
Lighting StudioLight(Quat rotation)
{
    return {.Direction = rotation * Vec3(0.5f, -0.6f, 0.8f)};
}

// An inactive child hides everything below it. The object it starts from is not tested, so an
// inactive template can still have its picture taken.
void FindShownMeshes(const SceneObject& object, std::vector<const MeshRenderer*>& found)
{
    if (const auto* renderer = object.Find<MeshRenderer>(); renderer && renderer->IsEnabled() && renderer->Mesh)
        found.push_back(renderer);
    for (const auto& child : object.Children())
    {
        if (child->IsActive())
            FindShownMeshes(*child, found);
    }
}

/// The view that the meshes' vertices just fit into.
Viewpoint FittedView(std::span<const MeshRenderer* const> renderers, Quat rotation, glm::ivec2 size)
{
    std::optional<Bounds> seen;
    for (const MeshRenderer* renderer : renderers)
    {
        for (const Vec3& position : renderer->Mesh->Positions)
        {
            // Measured along the camera's own axes, so that the box lines up with the picture's
            // edges. Starting from the first point keeps the world's origin out of the box.
            const Bounds point{glm::conjugate(rotation) * renderer->Object().ToWorld(position), {}};
            seen = seen.value_or(point).Union(point);
        }
    }
    // Without a single vertex a box around the origin stands in, so that the view stays valid.
    const auto [center, extents] = seen.value_or(Bounds{{}, Vec3(1)});
    // The width counts by the picture's shape: at 200 x 100 pixels a half width of 2 needs a half
    // height of 1. The conversion to `Vec2` avoids whole-number division.
    const float halfHeight = std::max(extents.y, extents.x * Vec2(size).y / Vec2(size).x) * ModelMargin;
    // Half the field of view, 10 degrees, has to span the half height: 1.08 takes about 6.1
    // metres, before the part added for depth.
    const float distance = halfHeight / std::tan(glm::radians(ModelFieldOfView) / 2) + extents.z / 2;
    // The centre is still in the camera's axes, so the step back is taken there and the result
    // then turned into the world.
    return Viewpoint::Perspective(rotation * (center - Axis::Forward * distance), rotation, ModelFieldOfView, size,
                                  Near, Far);
}

void PaintModel(DrawList& list, const SceneObject* model, const ModelPictureSettings& settings)
{
    std::vector<const MeshRenderer*> renderers;
    if (model)
        FindShownMeshes(*model, renderers);
    const Quat rotation = (model ? model->Rotation() : Quat()) * LookRotation(settings.direction);
    Viewpoint view = FittedView(renderers, rotation, settings.size);
    view.subject = model;
    list.Begin(view, StudioLight(rotation), settings.background);
    // Drawn directly and not through `Graphics::Collect`, so no event is raised and nothing but
    // these meshes gets in.
    for (const MeshRenderer* renderer : renderers)
        renderer->Draw(list);
}

class ModelPictures final : public Owner
{
public:
    Texture& Get(Ref<const SceneObject> model, const ModelPictureSettings& settings)
    {
        for (const Entry& entry : _entries)
        {
            if (entry.model == model && entry.settings == settings)
                return *entry.picture;
        }
        // Captures copies, since the caller's settings may be gone by the time it paints.
        const auto paint = [model, settings](DrawList& list) { PaintModel(list, model.Get(), settings); };
        // Each texture has its own allocation, so references handed out earlier survive when the
        // vector grows.
        _entries.push_back({model, settings, std::make_unique<Texture>(settings.size, paint, Texture::Repaint::Never)});
        return *_entries.back().picture;
    }

private:
    struct Entry
    {
        Ref<const SceneObject> model;
        ModelPictureSettings settings;
        std::unique_ptr<Texture> picture;
    };

    std::vector<Entry> _entries;
};

} // namespace

REGISTER_TYPE(PreviewCamera);

void PreviewCamera::Describe(Fields& fields)
{
    DESCRIBE(fields, Subject, Size, FieldOfView);
}

Texture& PreviewCamera::Picture()
{
    const auto paint = [this](DrawList& list) {
        Viewpoint view = Viewpoint::Perspective(Object().Position(), Object().Rotation(), FieldOfView, Size, Near, Far);
        view.subject = Subject.Get();
        // Begun even when there is nothing to film, so that the list is emptied and the picture
        // comes out clear.
        list.Begin(view, StudioLight(view.rotation), Color().WithAlpha(0));
        if (Subject && IsRunning())
            Graphics::Get().Collect(list);
    };
    if (!_picture)
        _picture = std::make_unique<Texture>(Size, paint, Texture::Repaint::EveryFrame);
    return *_picture;
}

void PreviewCamera::OnEnable()
{
    Graphics::Get().PreviewCameras.Add(WhileEnabled(), *this);
}

Texture& ModelPicture(const SceneObject& model, const ModelPictureSettings& settings)
{
    return Engine::System<ModelPictures>().Get(model, settings);
}

} // namespace cafe
