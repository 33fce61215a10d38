/*
 * Paints one tumbled pebble into an existing image inside a given box, optionally carved with a
 * rune. Every random choice (material, tone, outline, tilt, dome, vein, texture offsets) comes
 * from one seeded stream drawn in a fixed order, so the same look always yields the same stone.
 * The work runs over the box plus room for the shadow: a blurred groove mask from the rune glyph,
 * a height field of dome, dents, grain and groove, and smooth colour fields in the stone's frame.
 * A final pass derives normals from the height field, builds the surface colour, lights it from
 * the upper left and composites it with antialiased coverage over a cast shadow.
 */
#include "content/pictures/stone.h"

#include <QPainter>
#include <cmath>

#include "content/rune_glyphs.h"

namespace varendil::content::painting {

// Eight materials; paintStone picks one by look.material, wrapped modulo eight, or by the seed
// when look.material is negative.
const std::array<StoneMaterial, 8>& stoneMaterials()
{
    static const std::array<StoneMaterial, 8> materials = {{
        // blue-grey slate
        {{0.45, 0.49, 0.53}, {0.70, 0.72, 0.74}, 0.025, 0.10, 0.30, 0.35, 0.20},
        // grey granite
        {{0.60, 0.58, 0.55}, {0.22, 0.21, 0.21}, 0.09, 0.07, 0.18, 0.55, 0.10},
        // sandstone
        {{0.72, 0.60, 0.45}, {0.52, 0.40, 0.29}, 0.05, 0.13, 0.10, 0.60, 0.15},
        // basalt
        {{0.31, 0.31, 0.32}, {0.55, 0.55, 0.56}, 0.035, 0.08, 0.42, 0.30, 0.25},
        // green river stone
        {{0.42, 0.52, 0.45}, {0.68, 0.76, 0.68}, 0.035, 0.15, 0.45, 0.25, 0.25},
        // red jasper
        {{0.58, 0.35, 0.29}, {0.80, 0.64, 0.54}, 0.035, 0.16, 0.40, 0.25, 0.20},
        // pale limestone
        {{0.80, 0.77, 0.70}, {0.58, 0.54, 0.48}, 0.05, 0.08, 0.12, 0.55, 0.10},
        // brown umber
        {{0.50, 0.41, 0.33}, {0.76, 0.69, 0.58}, 0.04, 0.12, 0.30, 0.35, 0.20},
    }};
    return materials;
}

namespace {

// The outline of a pebble: an ellipse bent by a few low harmonics, so that no
// two stones share a shape but every one stays convex-looking and smooth.
class PebbleOutline {
public:
    // Four harmonics, the second through the fifth, each with a random amplitude that shrinks with
    // order and a random phase.
    explicit PebbleOutline(Random& rnd)
    {
        amplitude_ = {rnd.range(0.025, 0.07), rnd.range(0.01, 0.035), rnd.range(0.004, 0.018),
                      rnd.range(0.0, 0.01)};
        for (std::size_t k = 0; k < amplitude_.size(); ++k) {
            const double phase = rnd.range(0.0, 2.0 * kPi);
            cosPhase_[k] = std::cos(phase);
            sinPhase_[k] = std::sin(phase);
        }
        double largest = 0.0;
        // Sampling 720 directions in half-degree steps finds the largest raw radius; scaling by
        // its inverse keeps the outline within the unit ellipse, so a raw maximum of 1.08 gives a
        // scale of about 0.926.
        for (int i = 0; i < 720; ++i) {
            const double theta = 2.0 * kPi * i / 720.0;
            largest = std::max(largest, raw(std::cos(theta), std::sin(theta)));
        }
        scale_ = 1.0 / largest;
    }

    // Radius of the outline, in units of the ellipse, toward direction (c, s).
    double radius(double c, double s) const { return raw(c, s) * scale_; }

private:
    // (c, s) must be a unit direction; ck and sk start as cos 2θ and sin 2θ and each loop
    // multiplies by c + i s, so the sum is 1 plus each amplitude times cos((k + 2)θ + phase).
    double raw(double c, double s) const
    {
        // cos(k theta + phase) from the powers of (c + i s): no trigonometry per pixel.
        double ck = c * c - s * s;
        double sk = 2.0 * c * s;
        double r = 1.0;
        for (std::size_t k = 0; k < amplitude_.size(); ++k) {
            r += amplitude_[k] * (ck * cosPhase_[k] - sk * sinPhase_[k]);
            const double next = ck * c - sk * s;
            sk = sk * c + ck * s;
            ck = next;
        }
        return r;
    }

    std::array<double, 4> amplitude_{};
    std::array<double, 4> cosPhase_{};
    std::array<double, 4> sinPhase_{};
    double scale_ = 1.0;
};

}  // namespace

void paintStone(QImage& image, const QRectF& box, const StoneLook& look)
{
    // Mixing the seed keeps this stream apart from the photograph's and backdrop's streams built
    // from the same seed.
    Random rnd(look.seed * 2654435761U + 12345U);
    const auto& materials = stoneMaterials();
    // The pick is drawn even when a material is given, so every later draw stays the same
    // whichever material is used.
    const std::uint32_t pick = rnd.next();
    const std::size_t materialIndex =
        static_cast<std::size_t>(look.material >= 0 ? look.material
                                                    : static_cast<int>(pick % materials.size())) %
        materials.size();
    const StoneMaterial& mat = materials[materialIndex];
    // One overall tone of 0.90 to 1.08 plus a few percent of jitter per channel varies stones of
    // one material.
    const double tone = rnd.range(0.90, 1.08);
    const Colour base{mat.base.r * tone * rnd.range(0.96, 1.04), mat.base.g * tone * rnd.range(0.97, 1.03),
                      mat.base.b * tone * rnd.range(0.96, 1.04)};
    const PebbleOutline outline(rnd);
    // The half-turn for inverted stones rotates the outline, the textures and the carved glyph
    // together.
    const double tilt = rnd.range(-0.14, 0.14) + look.turn + (look.inverted ? kPi : 0.0);
    // Flatness blends the dome profile between rho squared and rho cubed.
    const double flatness = rnd.range(0.0, 1.0);
    const double domeRatio = rnd.range(0.22, 0.32);
    // The vein values are drawn whether or not there is a vein, keeping later draws aligned.
    const bool hasVein = rnd.uniform() < mat.veinChance;
    const double veinAngle = rnd.range(0.0, kPi);
    const double veinOffset = rnd.range(-0.45, 0.45);
    const double veinWidth = rnd.range(0.03, 0.06);
    const double texX = rnd.range(0.0, 200.0);
    const double texY = rnd.range(0.0, 200.0);
    const std::uint32_t texSeed = rnd.next();

    const double cx = box.center().x();
    const double cy = box.center().y();
    const double semiA = box.width() / 2.0;
    const double semiB = box.height() / 2.0;
    const double minAxis = std::min(semiA, semiB);
    const double cosT = std::cos(tilt);
    const double sinT = std::sin(tilt);
    const double domeHeight = domeRatio * minAxis;
    // The cast shadow lies down and to the right, away from the upper-left light.
    const double shadowDx = 0.05 * semiA;
    const double shadowDy = 0.09 * semiB;

    struct Sample {
        double rho;   // 0 at the centre, 1 on the outline
        double edge;  // distance to the outline in pixels, negative outside
        double lx;    // position in the stone's own frame, pixels
        double ly;
    };
    // Rotates a pixel into the stone's frame, scales by the semi-axes and divides by the outline's
    // radius in that direction; edge is the pixel distance along the ray from the centre to the
    // outline, so a point 30 px out at rho 0.75 has the outline at 40 px and edge 10.
    auto sample = [&](double px, double py) {
        const double dx = px - cx;
        const double dy = py - cy;
        const double lx = dx * cosT + dy * sinT;
        const double ly = -dx * sinT + dy * cosT;
        const double u = lx / semiA;
        const double v = ly / semiB;
        const double rr = std::sqrt(u * u + v * v);
        // At the exact centre there is no direction, so the bound is taken as 1.
        const double bound = rr > 1e-9 ? outline.radius(u / rr, v / rr) : 1.0;
        const double rho = rr / bound;
        const double radius = std::sqrt(dx * dx + dy * dy);
        const double edge = rho > 1e-9 ? radius * (1.0 - rho) / rho : 1e9;
        return Sample{rho, edge, lx, ly};
    };

    // The box is padded by 8 percent of a semi-axis plus 2 px on the left and top and more on the
    // right and bottom to hold the shadow, then clipped to the image; an empty result paints
    // nothing.
    const QRect region = QRectF(box.left() - 0.08 * semiA - 2.0, box.top() - 0.08 * semiB - 2.0,
                                box.width() + 0.30 * semiA + 4.0, box.height() + 0.40 * semiB + 4.0)
                             .toAlignedRect()
                             .intersected(image.rect());
    if (region.isEmpty()) {
        return;
    }
    const int width = region.width();
    const int height = region.height();
    // All work buffers are row-major over the region, not the whole image.
    const auto index = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };

    // The carving, as a soft mask that both lowers the surface and darkens it.
    std::vector<float> groove;
    double grooveDepth = 0.0;
    if (look.rune) {
        groove.assign(static_cast<std::size_t>(width) * height, 0.0f);
        QImage mask = blankCanvas(width, height);
        const double glyphHeight = 1.18 * semiB * look.glyphScale;
        const double glyphWidth = 1.45 * semiA * look.glyphScale;
        // Without an explicit groove width the stroke is 8.5 percent of the glyph height, at least
        // 1.4 px: a semiB of 80 at scale 1 gives a 94.4 px glyph and about 8 px strokes, carved
        // about 6 px deep.
        const double strokeWidth =
            look.grooveWidth > 0.0 ? look.grooveWidth : std::max(1.4, glyphHeight * 0.085);
        grooveDepth = strokeWidth * 0.75;
        {
            QPainter painter(&mask);
            painter.setRenderHint(QPainter::Antialiasing, true);
            // The glyph is drawn centred on the stone and turned by its tilt, in region
            // coordinates.
            painter.translate(cx - region.left(), cy - region.top());
            painter.rotate(tilt * 180.0 / kPi);
            painter.setPen(QPen(Qt::white, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(runeGlyphPath(
                *look.rune, QRectF(-glyphWidth / 2.0, -glyphHeight / 2.0, glyphWidth, glyphHeight)));
        }
        parallelFor(0, height, 16, [&](int y) {
            // The mask is read from the stroke's alpha, giving 0 to 1 per pixel.
            const QRgb* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                groove[index(x, y)] = static_cast<float>(qAlpha(line[x]) / 255.0);
            }
        });
        // The blur is about a fifth of the stroke, at least 1 px; an 8 px stroke blurs by 2,
        // softening the groove walls.
        blurBuffer(groove, width, height, std::max(1, static_cast<int>(std::lround(strokeWidth * 0.22))));
    }

    // Height field: a flattened dome, gently dented, with a faint mineral grain.
    // Tumbled stones are smooth, so the relief stays low.
    std::vector<float> heightField(static_cast<std::size_t>(width) * height, 0.0f);
    const double dentScale = std::max(2.0, minAxis / 9.0);
    const double dentDepth = mat.roughness * minAxis * 0.012;
    // Grain fades on stones whose shorter semi-axis is under 60 px, where it would only be noise.
    const double grainDepth = mat.roughness * 0.22 * std::min(1.0, minAxis / 60.0);
    parallelFor(0, height, 16, [&](int y) {
        for (int x = 0; x < width; ++x) {
            const Sample s = sample(region.left() + x + 0.5, region.top() + y + 0.5);
            // Pixels outside the outline keep height 0.
            if (s.rho < 1.0) {
                const double rho2 = s.rho * s.rho;
                const double profile = rho2 * (1.0 - flatness) + rho2 * s.rho * flatness;
                // With flatness 0 the dome is elliptical; with flatness 1 the top is flatter: at
                // rho 0.5 the height is 0.866 versus 0.935 of the dome height.
                double z = domeHeight * std::sqrt(1.0 - profile);
                z += dentDepth * valueNoise(s.lx / dentScale + texX, s.ly / dentScale + texY, texSeed + 1U);
                z += grainDepth * latticeValue(static_cast<int>(std::floor(s.lx)),
                                               static_cast<int>(std::floor(s.ly)), texSeed);
                if (!groove.empty()) {
                    // The groove sinks the surface by up to grooveDepth, which the normals later
                    // turn into shaded walls.
                    z -= grooveDepth * groove[index(x, y)];
                }
                heightField[index(x, y)] = static_cast<float>(z);
            }
        }
    });

    // Colour textures in the stone's own frame, so they turn with the stone.
    const int textureStep = std::clamp(static_cast<int>(minAxis / 20.0), 2, 5);
    // Octaves finer than a pixel only cost time.
    const int mottleOctaves = minAxis < 40.0 ? 2 : 4;
    const auto frameAt = [&](double x, double y) {
        const double dx = region.left() + x + 0.5 - cx;
        const double dy = region.top() + y + 0.5 - cy;
        return std::pair{(dx * cosT + dy * sinT) / minAxis, (-dx * sinT + dy * cosT) / minAxis};
    };
    // Texture positions are in the stone's frame and in units of minAxis, so patterns turn with
    // the stone and keep their size relative to it.
    const SmoothField mottleField(width, height, textureStep, [&](double x, double y) {
        const auto [tx, ty] = frameAt(x, y);
        const double mottle = fractalNoise(tx * 2.4 + texX, ty * 2.4 + texY, texSeed + 7U, mottleOctaves);
        const double band = fractalNoise(tx * 0.9 + texY, ty * 5.0 + texX, texSeed + 11U, mottleOctaves - 1);
        // The material's mottle sets the main brightness swing, and a banded term stretched along
        // one axis adds at most 3 percent either way.
        return (1.0 + mat.mottle * (mottle - 0.5) * 2.4) * (1.0 + 0.06 * (band - 0.5));
    });
    const double veinCos = std::cos(veinAngle);
    const double veinSin = std::sin(veinAngle);
    const SmoothField veinField(width, height, textureStep, [&](double x, double y) {
        if (!hasVein) {
            return 1.0;
        }
        const auto [tx, ty] = frameAt(x, y);
        const double wobble = 0.05 * (fractalNoise(tx * 1.5 + 3.0, ty * 1.5, texSeed + 19U, 3) - 0.5);
        // A wobbly signed distance from a line across the stone at the vein angle; its magnitude
        // later decides how close a pixel is to the vein.
        return tx * veinCos + ty * veinSin - veinOffset + wobble;
    });

    const double lightX = -0.50;
    const double lightY = -0.62;
    const double lightZ = 0.60;
    const double lightNorm = std::sqrt(lightX * lightX + lightY * lightY + lightZ * lightZ);
    // The light comes from the upper left and toward the viewer; its length before normalising is
    // about 0.997.
    const double lx0 = lightX / lightNorm;
    const double ly0 = lightY / lightNorm;
    const double lz0 = lightZ / lightNorm;
    const double halfNorm = std::sqrt(lx0 * lx0 + ly0 * ly0 + (lz0 + 1.0) * (lz0 + 1.0));
    // The half vector between the light and the view along +z drives the specular glint.
    const double hx = lx0 / halfNorm;
    const double hy = ly0 / halfNorm;
    const double hz = (lz0 + 1.0) / halfNorm;
    const Colour black{0.0, 0.0, 0.0};
    const Colour veinColour = mix(base, Colour{0.90, 0.88, 0.84}, 0.45);
    const double fleckScale = std::max(1.1, minAxis / 60.0);

    const PixelRows rows(image);
    parallelFor(0, height, 16, [&](int y) {
        QRgb* out = rows[region.top() + y] + region.left();
        for (int x = 0; x < width; ++x) {
            const Sample s = sample(region.left() + x + 0.5, region.top() + y + 0.5);
            // Coverage ramps over one pixel across the outline, from 0 at half a pixel outside to
            // 1 at half a pixel inside.
            const double coverage = std::clamp(s.edge + 0.5, 0.0, 1.0);
            // Shadow is only laid where the stone does not fully cover the pixel, within 1.6 of
            // the outline's scale.
            if (look.shadow > 0.0 && coverage < 1.0 && s.rho < 1.6) {
                const Sample cast =
                    sample(region.left() + x + 0.5 - shadowDx, region.top() + y + 0.5 - shadowDy);
                double shade = 0.42 * (1.0 - smoothStep(0.78, 1.24, cast.rho));
                shade +=
                    0.28 * (1.0 - smoothStep(0.97, 1.07, s.rho)) * smoothStep(-0.6, 0.6, s.ly / semiB + 0.2);
                blendOver(out[x], black, look.shadow * std::min(shade, 0.7));
            }
            // Outside the stone only the shadow is painted.
            if (coverage <= 0.0) {
                continue;
            }
            // Neighbour reads clamp to the region so the border pixels still get a normal.
            const auto zAt = [&](int xx, int yy) {
                return static_cast<double>(
                    heightField[index(std::clamp(xx, 0, width - 1), std::clamp(yy, 0, height - 1))]);
            };
            const double dzdx = (zAt(x + 1, y) - zAt(x - 1, y)) * 0.5;
            const double dzdy = (zAt(x, y + 1) - zAt(x, y - 1)) * 0.5;
            // Central differences give the slope in height per pixel; the normal is (-dz/dx,
            // -dz/dy, 1) normalised.
            const double nLen = std::sqrt(dzdx * dzdx + dzdy * dzdy + 1.0);
            const double nx = -dzdx / nLen;
            const double ny = -dzdy / nLen;
            const double nz = 1.0 / nLen;

            Colour albedo = scaled(base, mottleField.at(x, y));
            const double fleck = valueNoise(s.lx / fleckScale + texX, s.ly / fleckScale + texY, texSeed + 3U);
            // Flecks appear where noise exceeds 1 minus the fleck amount and reach full strength
            // two thirds of the way up: with an amount of 0.2, noise of 0.9 mixes in 0.75 of the
            // fleck colour.
            if (fleck > 1.0 - mat.fleckAmount) {
                albedo = mix(albedo, mat.fleck,
                             std::min(1.0, (fleck - (1.0 - mat.fleckAmount)) / mat.fleckAmount * 1.5));
            }
            if (hasVein) {
                const double d = std::abs(veinField.at(x, y));
                albedo = mix(albedo, veinColour, 0.6 * (1.0 - smoothStep(veinWidth * 0.3, veinWidth, d)));
            }
            const double g = groove.empty() ? 0.0 : static_cast<double>(groove[index(x, y)]);
            // A full groove darkens the surface by 38 percent.
            albedo = scaled(albedo, 1.0 - 0.38 * g);
            if (look.inkDepth > 0.0) {
                // Ink fills the groove in proportion to its depth: at inkDepth 0.9 it is solid
                // wherever the mask passes about 0.79, while at 0.6 it never reaches solid.
                albedo = mix(albedo, look.ink, std::clamp(look.inkDepth * g * 1.4, 0.0, 1.0));
            }

            const double lambert = std::max(0.0, nx * lx0 + ny * ly0 + nz * lz0);
            const double h1 = std::max(0.0, nx * hx + ny * hy + nz * hz);
            const double h2 = h1 * h1;
            const double h4 = h2 * h2;
            const double h8 = h4 * h4;
            // The glint is the half-vector term to the 22nd power, cut by 80 percent inside the
            // groove.
            const double glint = mat.gloss * h8 * h8 * h4 * h2 * (1.0 - 0.8 * g);
            // Ambient, diffuse and a sky term from facing up: a flat patch gets 0.26 + 0.82 x
            // 0.602 + 0.12, about 0.87.
            const double light = 0.26 + 0.82 * lambert + 0.12 * nz;
            const Colour lit{albedo.r * light + glint * 0.95, albedo.g * light + glint * 0.93,
                             albedo.b * light + glint * 0.88};
            // The lit colour goes over the shadow in proportion to coverage, which antialiases the
            // outline.
            blendOver(out[x], lit, coverage);
        }
    });
}

}  // namespace varendil::content::painting
