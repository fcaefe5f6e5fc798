/*
 * Serves an imported model in two ways: as an asset with named parts, and as a JSON template of
 * its node tree. DescribeAsTemplate walks the nodes from the root, and the renderers that it
 * writes refer back to the meshes as "path#node", the names that FindPart looks up. Both uses are
 * registered for ".glb" when the program starts.
 */
#include "Engine/Models/Model.h"

#include "Engine/Graphics/Mesh.h"
#include "Engine/Models/Gltf.h"
#include "Engine/Scene/Templates.h"

#include <algorithm>

namespace cafe
{
namespace
{

Json ToJson(Vec3 vector)
{
    return Json::Array{vector.x, vector.y, vector.z};
}

Json DescribeRenderer(const Model& model, const Model::Node& node)
{
    Json renderer;
    renderer["Mesh"] = fmt::format("{}#{}", model.Path(), node.name);
    // Bones are written by name and in joint order, which the joint numbers in the mesh's skin
    // rely on.
    for (const int bone : node.bones)
        renderer["Bones"].Items().emplace_back(model.Nodes[bone].name);
    return renderer;
}

Json DescribeNode(const Model& model, const Model::Node& node)
{
    Json object;
    object["name"] = node.name;
    // Parts of the pose that equal the default are left out of the template.
    if (node.pose.position != Vec3())
        object["position"] = ToJson(node.pose.position);
    if (node.pose.rotation != Quat())
        object["rotation"] = ToJson(ToEuler(node.pose.rotation));
    if (node.pose.scale != Vec3(1))
        object["scale"] = ToJson(node.pose.scale);
    if (node.mesh)
    {
        // A blend shape calls for the skinned renderer even when the node has no bones.
        const bool bends = !node.bones.empty() || !node.mesh->BlendShape.empty();
        object["components"][bends ? "SkinnedMeshRenderer" : "MeshRenderer"] = DescribeRenderer(model, node);
    }
    for (const int child : node.children)
        object["children"].Items().push_back(DescribeNode(model, model.Nodes[child]));
    return object;
}

Json DescribeAsTemplate(std::string_view path)
{
    const Model& model = Assets::Get<Model>(path);
    Json root = DescribeNode(model, model.Nodes[model.Root]);
    if (!model.Clips.empty())
        root["components"]["Animator"]["Clips"] = path;
    return root;
}

// These constants exist for their initialisers, which do the registering during static
// initialisation.
const bool IsImportable = Assets::RegisterImporter(".glb", ImportGltf);
const bool IsTemplateSource = Templates::RegisterSource(".glb", DescribeAsTemplate);

} // namespace

Asset* Model::FindPart(std::string_view name)
{
    const auto node = std::ranges::find(Nodes, name, &Node::name);
    // A mesh wins over a clip of the same name, while a node without a mesh does not hide the
    // clip.
    if (node != Nodes.end() && node->mesh)
        return node->mesh.get();
    return FindClip(name);
}

AnimationClip* Model::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find_if(Clips, [name](const auto& clip) { return clip->Name == name; });
    return found == Clips.end() ? nullptr : found->get();
}

} // namespace cafe
