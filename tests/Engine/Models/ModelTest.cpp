/*
 * Checks the shipped models as the game loads them: triangle winding, the skeleton's sides, the
 * skin's fit to its bones, parts inside a file and the refusal of damaged files. Meshes are
 * examined through templates or clones, so the import is tested together with the objects it
 * makes.
 */
#include "Engine/Models/Model.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Storage/Files.h"
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

using ModelTest = EngineTest;

/// The share of a mesh's area whose winding agrees with its normals.
float OutwardShare(const Mesh& mesh)
{
    float outward = 0;
    float all = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3)
    {
        const Vec3 first = mesh.Positions[mesh.Indices[i]];
        // The length of the cross product is twice the triangle's area; the factor cancels out in
        // the share. Its direction tells which way the winding faces.
        const Vec3 face =
            glm::cross(mesh.Positions[mesh.Indices[i + 1]] - first, mesh.Positions[mesh.Indices[i + 2]] - first);
        all += glm::length(face);
        outward += glm::dot(face, mesh.Normals[mesh.Indices[i]]) > 0 ? glm::length(face) : 0;
    }
    return outward / all;
}

TEST_F(ModelTest, EveryModelIsATemplateWhoseFacesPointOutwards)
{
    const std::vector<std::string> files = Assets::List("models", ".glb");
    // With no files the loop below would pass without checking anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files)
    {
        for (const MeshRenderer* renderer : Templates::Get(file).FindAllInChildren<MeshRenderer>())
            EXPECT_GT(OutwardShare(*renderer->Mesh), 0.9f) << file << " " << renderer->Object().Name;
    }
}

TEST_F(ModelTest, AFigureKeepsItsLeftOnItsLeftAndItsSkinOnItsBones)
{
    const SceneObject& hero = Templates::Get("models/characters/hero.glb").Clone();
    // The figure's left lies towards negative x.
    EXPECT_THAT(hero.FindBelow("SkatePointL")->Position(), IsNear(Vec3(-0.105f, 0, 0.04f), 0.01f));

    const auto& body = hero.FindBelow("Body")->Get<SkinnedMeshRenderer>();
    const Mesh& mesh = *body.Mesh;
    // Bones and bind poses are paired by index.
    ASSERT_EQ(body.Bones.size(), mesh.BindPoses.size());
    for (std::size_t i = 0; i < mesh.Positions.size(); ++i)
    {
        // Checks the first joint of each vertex.
        const int joint = mesh.Skin[i].joints.x;
        const SceneObject& bone = *body.Bones[joint];
        // The bones must be the clone's own and not the template's.
        ASSERT_TRUE(bone.IsInside(hero));
        // The bind pose takes a vertex into the bone's space and the bone takes it back to the
        // world. In the rest pose the two must cancel out.
        ASSERT_THAT(bone.ToWorld(mesh.BindPoses[joint] * Vec4(mesh.Positions[i], 1)), IsNear(mesh.Positions[i], 1e-4f));
        if (bone.Name == "ForearmL")
            ASSERT_LT(mesh.Positions[i].x, 0);
    }
}

TEST_F(ModelTest, MeshesAndClipsAreParts)
{
    // The name after # picks one part out of the file.
    EXPECT_FLOAT_EQ(Assets::Get<AnimationClip>("models/characters/clips.glb#walk").Length, 0.6f);
    const Mesh& liquid = Assets::Get<Mesh>("models/machines/juicer.glb#Liquid");
    // The shape holds one entry for each vertex, so the sizes must agree.
    EXPECT_EQ(liquid.BlendShape.size(), liquid.Positions.size());
    EXPECT_TRUE(Templates::Get("models/machines/juicer.glb").FindBelow("Liquid")->Find<SkinnedMeshRenderer>());
}

TEST_F(ModelTest, ADamagedFileIsRefusedByName)
{
    const std::string whole = Files::Read(Assets::Locate("models/products/orange.glb")).value();
    std::string overlong = whole;
    // Overwrites the first digit of the first count. The file keeps its length and its JSON stays
    // readable, so the damage shows only when the count is held against the data.
    overlong.replace(overlong.find("\"count\":") + 8, 1, "9");
    // Half a file: its header promises more bytes than follow.
    WriteAsset("cut.glb", whole.substr(0, whole.size() / 2));
    WriteAsset("overlong.glb", overlong);
    for (const std::string file : {"cut.glb", "overlong.glb"})
        EXPECT_THAT([&] { Assets::Get<Model>(file); }, FailsWith(file));
}

} // namespace
} // namespace cafe
