/*
 * Builds each solid once plain and once mirrored, at a shifted and turned place, and checks the
 * finished triangles by their enclosed volume and by their normals.
 */
#include "platform/render/mesh_builder.h"

#include <gtest/gtest.h>

namespace dravelin {
namespace {

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardAlsoWhenMirrored) {
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        float volume;
    };
    const Case cases[]{
        {"box",
         [](auto& b) {
             // A volume of 6 = 1 * 2 * 3 means that the second argument holds full edge lengths,
             // not halves.
             b.Box({1, 2, 3}, {1, 2, 3});
         },
         6},
        {"sphere",
         [](auto& b) {
             b.Sphere({1, 0, 0}, 1, 48);
         },
         4 * kPi / 3},
        {"capsule downward",
         [](auto& b) {
             // The two points are the centres of the round ends: a cylinder of length 2 gives 2 pi
             // and the two half spheres 4 pi / 3.
             b.Capsule({0, 2, 0}, {0, 0, 0}, 1, 48);
         },
         10 * kPi / 3},
        {"cone",
         [](auto& b) {
             b.Cylinder({1, 1, 1}, {4, 1, 1}, 1, 0, 48);
         },
         kPi},
        {"tube",
         [](auto& b) {
             b.Tube({{{0, 0, 0}, 0}, {{0, 0, 3}, 1}, {{0, 0, 6}, 0}}, 48);
         },
         2 * kPi},
    };
    for (const Case& c : cases) {
        for (const float mirror : {1.0f, -1.0f}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << mirror);
            MeshBuilder builder;
            c.add(builder.Place({5, 0, 0}, FromEuler(10, 20, 30), {mirror, 1, 1}));
            const MeshRef mesh = builder.Build();

            float volume = 0;
            int normalsAgainstTheirFace = 0;
            for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
                const auto corner = [&](int n) { return mesh->vertices[mesh->indices[i + n]]; };
                const Vec3 first = corner(0).position;
                const Vec3 front =
                    glm::cross(corner(1).position - first, corner(2).position - first);
                // Each triangle adds the signed volume of its tetrahedron with the origin. Over a
                // closed surface the parts outside the solid cancel; a hole leaves an error, and
                // inward faces turn the sum negative.
                volume += glm::dot(first, front) / 6;
                // Zero counts as a failure too, so a triangle without area is caught here.
                for (int n = 0; n < 3; ++n)
                    normalsAgainstTheirFace += glm::dot(corner(n).normal, front) <= 0;
            }
            // Flat faces cut slightly into round shapes, so their volume falls a little short of
            // the exact one.
            EXPECT_NEAR(volume, c.volume, c.volume * 0.02f);
            EXPECT_EQ(normalsAgainstTheirFace, 0);
        }
    }
}

}  // namespace
}  // namespace dravelin
