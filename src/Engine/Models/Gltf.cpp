/*
 * Turns a binary glTF file into a Model whose x axis is mirrored. GltfReader loads the file, walks
 * the nodes from the root with their meshes and skins, and then reads the clips. Numbers pass
 * through Elements, which checks an accessor against its buffer and converts it to floats. The
 * mirror has to reach positions, normals, blend shapes, rotations, triangle order, bind poses and
 * animation keys alike, or the parts would no longer fit together. Whatever does not fit is thrown
 * as a DataError.
 */
#include "Engine/Models/Gltf.h"

#include "Engine/Graphics/Mesh.h"
#include "Engine/Models/Model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>

namespace cafe
{
namespace
{

constexpr std::size_t FloatSize = sizeof(float);
constexpr Vec3 Mirror{-1, 1, 1};
// Mirroring x keeps a rotation's turn about x and reverses those about y and z. The order is x, y,
// z, w, as the file stores it.
constexpr Vec4 RotationMirror{1, -1, -1, 1};

void Require(bool condition, std::string_view complaint)
{
    if (!condition)
        throw DataError(std::string(complaint));
}

// Also rejects the -1 with which tinygltf marks an absent reference, so a required link needs no
// check of its own.
template <class T> const T& At(const std::vector<T>& list, int index)
{
    Require(index >= 0 && static_cast<std::size_t>(index) < list.size(), "an index is out of range");
    return list[index];
}

// Copies the bytes because they need not be aligned for the type. A normalized integer is divided
// by its largest value, so a byte of 255 becomes 1.
template <class Stored> float Load(const unsigned char* bytes, bool normalized)
{
    Stored value;
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<Stored>::max()) : 1);
}

using Loader = float (*)(const unsigned char*, bool);

Loader LoaderOf(int componentType)
{
    switch (componentType)
    {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Load<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>;
    default: throw DataError("numbers of this kind are not supported");
    }
}

// The sRGB curve: a linear 0.5 becomes about 0.735.
float ToSrgb(float linear)
{
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

std::vector<Vec3> Mirrored(std::vector<Vec3> vectors)
{
    for (Vec3& vector : vectors)
        vector.x = -vector.x;
    return vectors;
}

NodePose PoseOf(const tinygltf::Node& node)
{
    Require(node.matrix.empty(), "a node placed by a matrix is not supported");
    NodePose pose;
    if (const auto& place = node.translation; place.size() == 3)
        pose.position = Vec3(place[0], place[1], place[2]) * Mirror;
    // The file puts w last while the constructor takes it first. The signs are those of
    // RotationMirror and must stay in step with it, or animated nodes would turn differently from
    // resting ones.
    if (const auto& turn = node.rotation; turn.size() == 4)
        pose.rotation = Quat(glm::dquat(turn[3], turn[0], -turn[1], -turn[2]));
    // Scale has no direction, so the mirror leaves it alone.
    if (const auto& scale = node.scale; scale.size() == 3)
        pose.scale = Vec3(scale[0], scale[1], scale[2]);
    return pose;
}

class GltfReader
{
public:
    explicit GltfReader(const std::filesystem::path& file)
    {
        std::string error;
        std::string warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&_file, &error, &warning, file.string()))
            throw DataError("it is not a model: " + error);
    }

    std::unique_ptr<Model> Read() const
    {
        // The default scene is -1 when the file names none, and then the first is used.
        const std::vector<int>& roots = At(_file.scenes, std::max(_file.defaultScene, 0)).nodes;
        Require(roots.size() == 1, "a model must have one root");
        auto model = std::make_unique<Model>();
        model->Root = roots.front();
        // Sized once, with the file's own numbering, so children, bones and Root can be used as
        // indices unchanged. ReadNode holds references into this list, so it must not grow during
        // the walk. Nodes that the root does not reach stay blank.
        model->Nodes.resize(_file.nodes.size());
        ReadNode(*model, model->Root);
        for (const tinygltf::Animation& animation : _file.animations)
            model->Clips.push_back(ReadClip(animation, model->Root));
        return model;
    }

private:
    /// An accessor's elements as a type made of floats. What an element lacks is taken from `blank`.
    template <class T> std::vector<T> Elements(int index, T blank = {}) const
    {
        const tinygltf::Accessor& accessor = At(_file.accessors, index);
        const tinygltf::BufferView& view = At(_file.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& buffer = At(_file.buffers, view.buffer).data;
        const Loader load = LoaderOf(accessor.componentType);
        const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const std::size_t width = tinygltf::GetNumComponentsInType(accessor.type);
        // A stride of 0 means that the elements are packed with no gaps.
        const std::size_t stride = view.byteStride != 0 ? view.byteStride : size * width;
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        constexpr std::size_t room = sizeof(T) / FloatSize;
        // Elements may be narrower than T but not wider: three floats fit a Vec4, four do not fit
        // a Vec3.
        Require(width <= room && !accessor.sparse.isSparse, "an accessor is of the wrong kind");
        // The checks on count and start come first, so that neither subtraction can wrap below
        // zero. The last element needs only its own bytes, not a full stride: three elements of 12
        // bytes at a stride of 16 take 2 * 16 + 12 = 44.
        Require(accessor.count > 0 && accessor.count <= buffer.size() && start <= buffer.size() &&
                    (accessor.count - 1) * stride + size * width <= buffer.size() - start,
                "an accessor reaches beyond its buffer");

        std::vector<T> elements(accessor.count, blank);
        const unsigned char* from = buffer.data() + start;
        for (T& element : elements)
        {
            // Treats the element as a row of floats, so T must consist of floats and nothing else.
            // Components beyond the width keep their value from blank.
            auto* components = reinterpret_cast<float*>(&element);
            for (std::size_t i = 0; i < width; ++i)
                components[i] = load(from + i * size, accessor.normalized);
            from += stride;
        }
        return elements;
    }

    /// One element for each vertex, or none at all.
    template <class T>
    std::vector<T> Attribute(const std::map<std::string, int>& attributes, const std::string& name, const Mesh& mesh,
                             T blank = {}) const
    {
        const auto found = attributes.find(name);
        if (found == attributes.end())
            return {};
        std::vector<T> elements = Elements<T>(found->second, blank);
        // Positions are read first, while the mesh is still empty, and so pass; every later list
        // is measured against them.
        Require(mesh.Positions.empty() || elements.size() == mesh.Positions.size(), "a mesh's lists differ in length");
        return elements;
    }

    void ReadNode(Model& model, int index) const
    {
        const tinygltf::Node& source = At(_file.nodes, index);
        Model::Node& node = model.Nodes[index];
        // A name already filled in means that the node was visited before. This rejects a second
        // parent and also stops a cycle from recursing for ever, so the name must be set before
        // the children are read.
        Require(node.name.empty() && !source.name.empty(), "every node must have a name and one parent");
        node = {source.name, PoseOf(source), source.children, nullptr, {}};
        if (source.mesh >= 0)
        {
            const auto& primitives = At(_file.meshes, source.mesh).primitives;
            Require(primitives.size() == 1 && primitives.front().mode == TINYGLTF_MODE_TRIANGLES,
                    "a mesh must be one list of triangles");
            node.mesh = ReadMesh(primitives.front());
            // A skin counts only on a node with a mesh, since ReadSkin writes into that mesh.
            if (source.skin >= 0)
                ReadSkin(node, primitives.front(), At(_file.skins, source.skin));
        }
        for (const int child : source.children)
            ReadNode(model, child);
    }

    std::shared_ptr<Mesh> ReadMesh(const tinygltf::Primitive& primitive) const
    {
        auto mesh = std::make_shared<Mesh>();
        mesh->Positions = Mirrored(Attribute<Vec3>(primitive.attributes, "POSITION", *mesh));
        mesh->Normals = Mirrored(Attribute<Vec3>(primitive.attributes, "NORMAL", *mesh));
        mesh->Uvs = Attribute<Vec2>(primitive.attributes, "TEXCOORD_0", *mesh);
        // glTF measures v from the top of the image, so it is turned over: 0.25 becomes 0.75.
        for (Vec2& uv : mesh->Uvs)
            uv.y = 1 - uv.y;
        // Colours without alpha are filled up from the blank of 1 and so are opaque.
        ReadColors(*mesh, Attribute(primitive.attributes, "COLOR_0", *mesh, Vec4(1)));
        // The target holds offsets from the positions, which mirror in the same way. Only the
        // first target is read.
        if (!primitive.targets.empty())
            mesh->BlendShape = Mirrored(Attribute<Vec3>(primitive.targets.front(), "POSITION", *mesh));
        // A mesh without indices fails here, as its accessor is -1.
        ReadTriangles(*mesh, Elements<float>(primitive.indices));
        // Must come after the triangles are read, because the normals follow from their corners
        // and winding.
        if (mesh->Normals.empty())
            mesh->RecalculateNormals();
        mesh->RecalculateBounds();
        return mesh;
    }

    static void ReadColors(Mesh& mesh, const std::vector<Vec4>& linear)
    {
        mesh.Colors.reserve(linear.size());
        // The file's colours are linear. Alpha is no colour and skips the curve.
        for (const Vec4& color : linear)
            mesh.Colors.push_back(ToRgba({ToSrgb(color.r), ToSrgb(color.g), ToSrgb(color.b), color.a}));
    }

    static void ReadTriangles(Mesh& mesh, const std::vector<float>& indices)
    {
        const auto vertices = static_cast<float>(mesh.Positions.size());
        // Without positions the vertex count is 0 and every index fails, so this also catches a
        // mesh that lacks them.
        Require(indices.size() % 3 == 0 &&
                    std::ranges::all_of(indices, [vertices](float index) { return index >= 0 && index < vertices; }),
                "a triangle lacks a vertex");
        mesh.Indices.assign(indices.begin(), indices.end());
        // A mirror turns every triangle inside out.
        for (std::size_t i = 0; i < indices.size(); i += 3)
            std::swap(mesh.Indices[i + 1], mesh.Indices[i + 2]);
    }

    void ReadSkin(Model::Node& node, const tinygltf::Primitive& primitive, const tinygltf::Skin& skin) const
    {
        Mesh& mesh = *node.mesh;
        // Called only for its range check, because the joints are later used as indices into the
        // model's nodes.
        for (const int joint : skin.joints)
            At(_file.nodes, joint);
        node.bones = skin.joints;
        const Mat4 mirror = ComposeMatrix({}, {}, Mirror);
        // The mirror is its own inverse, so having it on both sides restates the matrix in
        // mirrored space: a shift of 2 along x becomes -2.
        for (const Mat4& bindPose : Elements<Mat4>(skin.inverseBindMatrices))
            mesh.BindPoses.push_back(mirror * bindPose * mirror);

        const auto joints = Attribute<Vec4>(primitive.attributes, "JOINTS_0", mesh);
        const auto weights = Attribute<Vec4>(primitive.attributes, "WEIGHTS_0", mesh);
        // Both lists must be present, and each bone needs its own bind pose, matched by position.
        Require(!joints.empty() && !weights.empty() && mesh.BindPoses.size() == node.bones.size(),
                "a skin is incomplete");
        const Vec4 jointCount(static_cast<float>(node.bones.size()));
        for (std::size_t i = 0; i < joints.size(); ++i)
        {
            // A joint number is an index into bones, not into the file's nodes: with 4 bones, 3 is
            // the highest allowed.
            Require(glm::all(glm::lessThan(joints[i], jointCount)), "a vertex lacks its joint");
            mesh.Skin.push_back({glm::u8vec4(joints[i]), weights[i]});
        }
    }

    std::unique_ptr<AnimationClip> ReadClip(const tinygltf::Animation& animation, int root) const
    {
        auto clip = std::make_unique<AnimationClip>();
        clip->Name = animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels)
        {
            AnimationTrack track = ReadTrack(At(animation.samplers, channel.sampler), channel.target_path);
            // A track of the root is given no node name; the others find their node by name.
            if (channel.target_node != root)
                track.node = At(_file.nodes, channel.target_node).name;
            // There is a last key to read because Elements refuses an empty accessor. The clip is
            // as long as its longest track.
            clip->Length = std::max(clip->Length, track.times.back());
            clip->Tracks.push_back(std::move(track));
        }
        return clip;
    }

    AnimationTrack ReadTrack(const tinygltf::AnimationSampler& sampler, std::string_view property) const
    {
        using enum AnimationTrack::Target;
        Require(property != "weights" && sampler.interpolation == "LINEAR", "keys of this kind are not supported");
        AnimationTrack track;
        // With weights refused above, whatever is neither translation nor rotation is taken as
        // scale.
        track.target = property == "translation" ? Position : property == "rotation" ? Rotation : Scale;
        track.times = Elements<float>(sampler.input);
        // Positions and scales have three components, so their w stays 0.
        track.values = Elements<Vec4>(sampler.output);
        // Linear keys have exactly one value for each time.
        Require(track.times.size() == track.values.size(), "a key lacks its time");
        if (track.target != Scale)
        {
            // Keys get the same mirror as the resting pose in PoseOf.
            for (Vec4& value : track.values)
                value *= track.target == Rotation ? RotationMirror : Vec4(Mirror, 1);
        }
        return track;
    }

    tinygltf::Model _file;
};

} // namespace

std::unique_ptr<Asset> ImportGltf(const std::filesystem::path& file)
{
    // The reader lasts until Read returns, and the model holds copies, so nothing points back into
    // the file's data.
    return GltfReader(file).Read();
}

} // namespace cafe
