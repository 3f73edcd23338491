#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

struct P {
    double x, y;
};

double Cross(const P& o, const P& a, const P& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double SignedArea(const std::vector<P>& v) {
    double a = 0;
    for (std::size_t i = 0, n = v.size(); i < n; ++i) {
        const P& p = v[i];
        const P& q = v[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5;
}

// Scale-aware tolerance: outlines are authored in world units from centimetres to hundreds of units.
double Tolerance(const std::vector<P>& v) {
    double extent = 0;
    for (const P& p : v) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
    return std::max(extent, 1.0) * 1e-9;
}

// Drops repeated corners and corners on a straight line between their neighbours.
std::vector<P> Clean(std::vector<P> v, double eps) {
    bool changed = true;
    while (changed && v.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < v.size() && v.size() >= 3; ++i) {
            const std::size_t n = v.size();
            const P& prev = v[(i + n - 1) % n];
            const P& cur = v[i];
            const P& next = v[(i + 1) % n];
            double dx = cur.x - next.x, dy = cur.y - next.y;
            bool duplicate = dx * dx + dy * dy <= eps * eps;
            // A corner is straight when the triangle it makes is thin compared with its longer edge.
            double ex = next.x - prev.x, ey = next.y - prev.y;
            double len = std::sqrt(ex * ex + ey * ey);
            bool straight = std::fabs(Cross(prev, cur, next)) <= eps * std::max(len, 1.0);
            if (duplicate || straight) {
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                --i;
            }
        }
    }
    return v;
}

bool SegmentsCross(const P& a, const P& b, const P& c, const P& d, double eps) {
    double d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    return ((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) && ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps));
}

// Any two edges that are not neighbours and cross each other properly.
bool CrossesItself(const std::vector<P>& v, double eps) {
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (SegmentsCross(v[i], v[(i + 1) % n], v[j], v[(j + 1) % n], eps)) return true;
        }
    return false;
}

bool InTriangle(const P& p, const P& a, const P& b, const P& c, double eps) {
    return Cross(a, b, p) >= -eps && Cross(b, c, p) >= -eps && Cross(c, a, p) >= -eps;
}

bool IsConvex(const std::vector<int>& poly, const std::vector<P>& v, double eps) {
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const P& a = v[static_cast<std::size_t>(poly[i])];
        const P& b = v[static_cast<std::size_t>(poly[(i + 1) % n])];
        const P& c = v[static_cast<std::size_t>(poly[(i + 2) % n])];
        if (Cross(a, b, c) < -eps) return false;
    }
    return true;
}

// Joins two counter-clockwise pieces that share the edge a->b (in `first`) / b->a (in `second`).
bool TryMerge(const std::vector<int>& first, const std::vector<int>& second, std::vector<int>& out) {
    const std::size_t n = first.size(), m = second.size();
    for (std::size_t i = 0; i < n; ++i) {
        int a = first[i], b = first[(i + 1) % n];
        for (std::size_t j = 0; j < m; ++j) {
            if (second[j] != b || second[(j + 1) % m] != a) continue;
            out.clear();
            // Walk `first` from b round to a, then the inner corners of `second` after a up to before b.
            for (std::size_t k = 0; k < n; ++k) out.push_back(first[(i + 1 + k) % n]);
            for (std::size_t k = 2; k < m; ++k) out.push_back(second[(j + k) % m]);
            return true;
        }
    }
    return false;
}

}  // namespace

Decomposition DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices) {
    Decomposition result;
    maxVertices = std::max(maxVertices, 3);
    std::vector<P> v;
    v.reserve(outline.size());
    for (const Vector2& p : outline) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            result.complete = false;
            return result;
        }
        v.push_back({p.x, p.y});
    }
    if (v.size() < 3) return result;
    const double eps = Tolerance(v);
    v = Clean(std::move(v), eps);
    if (v.size() < 3) return result;
    double area = SignedArea(v);
    if (std::fabs(area) <= eps) {
        // Corners that are neither repeated nor in line yet enclose nothing: the outline folds over itself.
        result.complete = false;
        return result;
    }
    if (CrossesItself(v, eps)) result.complete = false;
    if (area < 0) std::reverse(v.begin(), v.end());

    std::vector<int> all(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) all[i] = static_cast<int>(i);
    if (static_cast<int>(v.size()) <= maxVertices && IsConvex(all, v, eps)) {
        std::vector<Vector2> piece;
        for (const P& p : v) piece.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
        result.pieces.push_back(std::move(piece));
        return result;
    }

    // Ear clipping over the remaining corner list.
    std::vector<std::vector<int>> pieces;
    std::vector<int> ring = all;
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n; ++i) {
            int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
            const P &a = v[static_cast<std::size_t>(ia)], &b = v[static_cast<std::size_t>(ib)],
                    &c = v[static_cast<std::size_t>(ic)];
            if (Cross(a, b, c) <= eps) continue;  // reflex or flat: not an ear
            bool blocked = false;
            for (int k : ring) {
                if (k == ia || k == ib || k == ic) continue;
                const P& p = v[static_cast<std::size_t>(k)];
                // A corner at the same place as a triangle corner (a pinched outline) does not block the ear.
                auto same = [&](const P& q) { return std::fabs(p.x - q.x) <= eps && std::fabs(p.y - q.y) <= eps; };
                if (same(a) || same(b) || same(c)) continue;
                if (InTriangle(p, a, b, c, eps)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            pieces.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            result.complete = false;
            break;
        }
    }
    if (result.complete && ring.size() == 3) {
        const P &a = v[static_cast<std::size_t>(ring[0])], &b = v[static_cast<std::size_t>(ring[1])],
                &c = v[static_cast<std::size_t>(ring[2])];
        if (Cross(a, b, c) > eps) pieces.push_back(ring);
    }

    // Hertel-Mehlhorn: merge across diagonals while the union stays convex and small enough.
    std::vector<int> merged;
    bool again = true;
    while (again) {
        again = false;
        for (std::size_t i = 0; i < pieces.size() && !again; ++i) {
            for (std::size_t j = i + 1; j < pieces.size() && !again; ++j) {
                if (static_cast<int>(pieces[i].size() + pieces[j].size()) - 2 > maxVertices) continue;
                if (!TryMerge(pieces[i], pieces[j], merged) || !IsConvex(merged, v, eps)) continue;
                pieces[i] = merged;
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                again = true;
            }
        }
    }

    for (const auto& piece : pieces) {
        std::vector<Vector2> out;
        out.reserve(piece.size());
        for (int k : piece) {
            const P& p = v[static_cast<std::size_t>(k)];
            out.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
        }
        result.pieces.push_back(std::move(out));
    }
    return result;
}

}  // namespace engine::detail
