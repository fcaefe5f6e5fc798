#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/SceneObject.h"

namespace cafe
{

/// Films `Subject` and everything below it from its own object's pose, for an image of the interface to show. While
/// it runs, the main camera does not see the subject. The background is clear.
class PreviewCamera final : public Component
{
public:
    void Describe(Fields& fields) override;

    /// Lasts as long as the camera, and is painted in every frame in which it is shown.
    Texture& Picture();

    Ref<SceneObject> Subject;
    /// In pixels.
    Vec2 Size{512};
    /// Vertical.
    float FieldOfView = 30;

private:
    void OnEnable() override;

    std::unique_ptr<Texture> _picture;
};

struct ModelPictureSettings
{
    glm::ivec2 size{200, 200};
    Color background{1, 1, 1, 0};
    /// The way the camera looks, in the model's space.
    Vec3 direction{-0.5f, -0.6f, -1};

    bool operator==(const ModelPictureSettings&) const = default;
};

/// A still picture that the meshes of a template just fit into, without outlines or particles. Nothing is cloned.
/// It lasts for the run, and asking again answers the same one.
Texture& ModelPicture(const SceneObject& model, const ModelPictureSettings& settings = {});

} // namespace cafe
