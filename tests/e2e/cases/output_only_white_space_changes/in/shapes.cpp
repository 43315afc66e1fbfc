// shapes.cpp - a few value types, templates and a registry.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace geo {

constexpr double pi = 3.14159265358979323846;

struct Point
{
    double x = 0.0, y = 0.0;

    Point operator+(const Point &o) const { return {x + o.x, y + o.y}; }
    Point &operator*=(double k) { x *= k; y *= k; return *this; }
    // Orders by x and looks at y only on a tie, so (1, 5) comes before (2, 0).
    bool operator<(const Point &o) const
    {
        return x < o.x || (x == o.x && y < o.y);
    }
};

class Shape
{
public:
    // Virtual so that deleting through a unique_ptr to Shape runs the derived destructor.
    virtual ~Shape() = default;
    virtual double area() const = 0;
    virtual std::string name() const { return "shape"; }

protected:
    Shape() = default;
};

class Circle final : public Shape
{
public:
    explicit Circle(double r) : r_(r) {}
    double area() const override { return pi * r_ * r_; }
    std::string name() const override { return "circle"; }

private:
    double r_;
};

class Rect : public Shape
{
public:
    Rect(double w, double h) noexcept : w_{w}, h_{h} {}
    double area() const override { return w_ * h_; }
    std::string name() const override { return "rect"; }

private:
    double w_, h_;
};

template <typename T, typename Less = std::less<T>>
T clamp_to(const T &v, const T &lo, const T &hi, Less less = Less())
{
    // Expects lo not to be above hi. For 7, 0, 5 the first test fails, less(5, 7) holds, and the
    // result is 5.
    return less(v, lo) ? lo : less(hi, v) ? hi : v;
}

template <class... Args>
std::unique_ptr<Shape> make(const std::string &kind, Args &&... args)
{
    // The count is tested at compile time because a make_unique call must compile even when its
    // kind is not the one asked for. A kind that does not fit the count yields null.
    if constexpr (sizeof...(Args) == 1) {
        if (kind == "circle")
            return std::make_unique<Circle>(std::forward<Args>(args)...);
    } else if constexpr (sizeof...(Args) == 2) {
        if (kind == "rect")
            return std::make_unique<Rect>(std::forward<Args>(args)...);
    }
    return nullptr;
}

} // namespace geo

using ShapeList = std::vector<std::unique_ptr<geo::Shape>>;

static double total_area(const ShapeList &shapes)
{
    double sum = 0;
    // Entries must not be null, since s is dereferenced unchecked.
    for (const auto &s : shapes) {
        sum += s->area();
    }
    return sum;
}

int main()
{
    ShapeList shapes;
    shapes.push_back(geo::make("circle", 1.5));
    shapes.push_back(geo::make("rect", 2.0, 3.0));
    shapes.emplace_back(new geo::Circle(0.5));

    // Swaps owning pointers, not shapes: the areas end up near 0.79, 6 and 7.07.
    std::sort(shapes.begin(), shapes.end(),
              [](const auto &a, const auto &b) { return a->area() < b->area(); });

    std::map<std::string, int> counts;
    for (auto &s : shapes)
        ++counts[s->name()];

    for (const auto &[name, n] : counts)
        std::cout << name << ": " << n << '\n';

    auto v = geo::clamp_to(7, 0, 5);
    std::vector<std::vector<int>> grid(3, std::vector<int>(3, v));
    // Points into the grid's storage, so resizing the grid would invalidate it. With v at 5 the
    // cell becomes 10 >> 1, again 5.
    int *p = &grid[1][1];
    *p = v * 2 >> 1;
    std::cout << "total " << total_area(shapes) << " centre " << *p << std::endl;
    // Two circles and one rect give two names, hence exit code 0.
    return counts.size() > 1 ? 0 : 1;
}
