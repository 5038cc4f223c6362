// Pictograms: flat one-colour shapes on a 24-unit grid with round ends, scaled into a box.
#include "ArtKit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace resgen {

namespace {

// Maps the 24-unit design grid into a square centred in the box.
class CGrid
{
public:
    // The smaller side of the box sets the scale, and the two offsets share out what is left over
    // on the longer side. A box of 48 x 30 at the origin gives scale 30 / 24 = 1.25, m_x = (48 -
    // 30) / 2 = 9 and m_y = 0, so grid point (12, 12) lands on (24, 15), the middle of the box.
    CGrid(CMask& mask, SRect box)
        : m_mask(mask), m_scale(std::min(box.width, box.height) / 24.0f),
          m_x(box.x + (box.width - 24.0f * m_scale) / 2.0f),
          m_y(box.y + (box.height - 24.0f * m_scale) / 2.0f)
    {}

    // Positions take both the offset and the scale, while L takes the scale alone. Mixing them up
    // would shift a radius or a stroke width by the place of the box.
    SPoint P(float x, float y) const { return {m_x + x * m_scale, m_y + y * m_scale}; }
    // Stroke widths go through here too, so lines get thinner with the icon: 2.8 units in an
    // 18-pixel box are 2.8 * 0.75 = 2.1 pixels.
    float L(float length) const { return length * m_scale; }
    SRect R(float x, float y, float w, float h) const
    {
        return {m_x + x * m_scale, m_y + y * m_scale, L(w), L(h)};
    }

    void Line(float x0, float y0, float x1, float y1, float width, EShapeMode mode = EShapeMode::Add) const
    {
        DrawLine(m_mask, P(x0, y0), P(x1, y1), L(width), mode);
    }
    // The list is flat, x and y in turn, and Points turns it into pixel corners. A recipe edits
    // its shape by changing pairs, so a value added or dropped in the middle swaps x and y for the
    // rest of the list.
    void Poly(std::initializer_list<float> xy, EShapeMode mode = EShapeMode::Add) const
    {
        DrawPolygon(m_mask, Points(xy), mode);
    }
    // Left open unless asked otherwise, which the arrow heads, chevrons and trays below rely on.
    void Stroke(std::initializer_list<float> xy, float width, bool closed = false,
                EShapeMode mode = EShapeMode::Add) const
    {
        DrawPolyline(m_mask, Points(xy), L(width), closed, mode);
    }
    void Circle(float x, float y, float r, EShapeMode mode = EShapeMode::Add) const
    {
        DrawCircle(m_mask, P(x, y), L(r), mode);
    }
    void Ring(float x, float y, float r, float width, EShapeMode mode = EShapeMode::Add) const
    {
        DrawRing(m_mask, P(x, y), L(r), L(width), mode);
    }
    void Box(float x, float y, float w, float h, float r, EShapeMode mode = EShapeMode::Add) const
    {
        DrawRoundRect(m_mask, R(x, y, w, h), L(r), mode);
    }
    void BoxOutline(float x, float y, float w, float h, float r, float width) const
    {
        DrawRoundRectOutline(m_mask, R(x, y, w, h), L(r), L(width));
    }
    // Angles are in degrees and are passed on unscaled. Because y grows downwards, 0 points right,
    // 90 down and 180 left, so 180 to 360 is the upper half; Lock and the shoulders in People
    // depend on this.
    void Arc(float x, float y, float r, float from, float to, float width,
             EShapeMode mode = EShapeMode::Add) const
    {
        DrawArc(m_mask, P(x, y), L(r), from, to, L(width), mode);
    }
    void Pie(float x, float y, float r, float from, float to, EShapeMode mode = EShapeMode::Add) const
    {
        DrawPie(m_mask, P(x, y), L(r), from, to, mode);
    }
    // A star with n points between the two radii.
    void Star(float x, float y, float outer, float inner, int points, EShapeMode mode = EShapeMode::Add) const
    {
        std::vector<SPoint> corners;
        // Outer and inner corners alternate, starting at -90 degrees so that the first tip points
        // straight up. With 5 points the step is 36 degrees: i = 0 is an outer corner at -90, i =
        // 1 an inner one at -54, and so on through ten corners.
        for (int i = 0; i < points * 2; ++i) {
            const float angle = -std::numbers::pi_v<float> / 2.0f + static_cast<float>(i) *
                                                                        std::numbers::pi_v<float> /
                                                                        static_cast<float>(points);
            const float radius = i % 2 == 0 ? outer : inner;
            // The corner is worked out in grid units and mapped last, so both radii must be given
            // in grid units and not in pixels.
            corners.push_back(P(x + radius * std::cos(angle), y + radius * std::sin(angle)));
        }
        DrawPolygon(m_mask, corners, mode);
    }

private:
    std::vector<SPoint> Points(std::initializer_list<float> xy) const
    {
        std::vector<SPoint> points;
        // Needs a full pair for each point, so an odd value at the end is dropped instead of being
        // read past the list: {1, 2, 3} gives the single point (1, 2). The same test keeps the
        // step of two from running beyond the end.
        for (auto it = xy.begin(); it != xy.end() && it + 1 != xy.end(); it += 2) {
            points.push_back(P(*it, *(it + 1)));
        }
        return points;
    }

    // The mask belongs to the caller and must outlive the grid. The drawing methods are const
    // because they leave the grid alone, yet they do change this mask.
    CMask& m_mask;
    // Pixels per grid unit. It has to stay declared before m_x and m_y, since members are
    // initialised in declaration order and both offsets are computed from it.
    float m_scale;
    float m_x;
    float m_y;
};

void Bell(const CGrid& g)
{
    g.Circle(12.0f, 10.5f, 6.5f);
    // As wide as the circle above (13 units, twice 6.5) and starting at its centre line, so it
    // straightens the sides of the dome down to the flared rim.
    g.Box(5.5f, 10.5f, 13.0f, 7.0f, 0.0f);
    g.Poly({5.5f, 16.0f, 18.5f, 16.0f, 20.5f, 19.0f, 3.5f, 19.0f});
    g.Circle(12.0f, 21.0f, 2.0f);
    g.Circle(12.0f, 3.6f, 1.5f);
}

// Not in the icon table itself; Blog builds on it. The sheet stays left of x = 17 to leave room
// for the pen.
void Page(const CGrid& g)
{
    g.BoxOutline(3.0f, 3.0f, 14.0f, 18.0f, 2.0f, 2.0f);
    g.Line(6.5f, 8.0f, 12.5f, 8.0f, 1.6f);
    g.Line(6.5f, 12.0f, 11.0f, 12.0f, 1.6f);
}

void Blog(const CGrid& g)
{
    Page(g);
    g.Line(20.5f, 6.5f, 12.5f, 14.5f, 3.4f);
    g.Poly({10.0f, 18.5f, 11.0f, 14.3f, 14.2f, 17.4f});
}

void Blog2(const CGrid& g)
{
    g.BoxOutline(6.0f, 2.0f, 13.0f, 16.0f, 2.0f, 1.8f);
    g.Box(2.0f, 6.0f, 13.0f, 16.0f, 2.0f);
    // Cuts come after the solid sheet. Drawn earlier, they would be filled in again by the box.
    g.Line(5.0f, 11.0f, 12.0f, 11.0f, 1.6f, EShapeMode::Cut);
    g.Line(5.0f, 15.0f, 10.0f, 15.0f, 1.6f, EShapeMode::Cut);
    g.Line(22.0f, 9.0f, 16.0f, 15.0f, 3.0f);
}

void House(const CGrid& g)
{
    g.Poly({12.0f, 2.5f, 22.5f, 12.0f, 19.5f, 12.0f, 19.5f, 21.0f, 4.5f, 21.0f, 4.5f, 12.0f, 1.5f, 12.0f});
    // The door ends at y = 21.5, half a unit below the wall's foot at 21, so no sliver of wall
    // stays under it.
    g.Box(9.8f, 14.0f, 4.4f, 7.5f, 0.8f, EShapeMode::Cut);
}

// The rear figure goes first, then an enlarged outline of the front one is cut out of it, then the
// front one is drawn. The head is cut with radius 4.4 and drawn with 3.6, which leaves a gap of
// 0.8 units; without the cuts both figures would melt into one shape, as there is only one colour.
void People(const CGrid& g)
{
    g.Circle(16.5f, 7.5f, 3.2f);
    g.Pie(16.5f, 20.5f, 6.0f, 180.0f, 360.0f);
    g.Circle(9.0f, 8.5f, 4.4f, EShapeMode::Cut);
    g.Pie(9.0f, 22.5f, 8.6f, 180.0f, 360.0f, EShapeMode::Cut);
    g.Circle(9.0f, 8.5f, 3.6f);
    g.Pie(9.0f, 21.5f, 7.5f, 180.0f, 360.0f);
}

void Upload(const CGrid& g)
{
    g.Line(12.0f, 4.0f, 12.0f, 15.0f, 2.6f);
    g.Stroke({6.5f, 9.5f, 12.0f, 4.0f, 17.5f, 9.5f}, 2.6f);
    g.Stroke({4.0f, 14.5f, 4.0f, 20.0f, 20.0f, 20.0f, 20.0f, 14.5f}, 2.4f);
}

void Menu(const CGrid& g)
{
    g.Line(4.0f, 6.0f, 20.0f, 6.0f, 2.8f);
    g.Line(4.0f, 12.0f, 20.0f, 12.0f, 2.8f);
    g.Line(4.0f, 18.0f, 20.0f, 18.0f, 2.8f);
}

void Plus(const CGrid& g)
{
    g.Line(12.0f, 4.0f, 12.0f, 20.0f, 3.2f);
    g.Line(4.0f, 12.0f, 20.0f, 12.0f, 3.2f);
}

void Minus(const CGrid& g)
{
    g.Line(4.0f, 12.0f, 20.0f, 12.0f, 3.2f);
}

void Trash(const CGrid& g)
{
    g.Line(3.5f, 6.0f, 20.5f, 6.0f, 2.2f);
    // The handle's ends at y = 5 run into the lid line, which covers about 4.9 to 7.1. The can
    // starts at 8, so a narrow gap keeps lid and can apart.
    g.Stroke({9.0f, 5.0f, 9.5f, 2.8f, 14.5f, 2.8f, 15.0f, 5.0f}, 1.8f);
    g.Poly({5.5f, 8.0f, 18.5f, 8.0f, 17.2f, 21.5f, 6.8f, 21.5f});
    g.Line(10.0f, 11.0f, 10.3f, 18.5f, 1.5f, EShapeMode::Cut);
    g.Line(14.0f, 11.0f, 13.7f, 18.5f, 1.5f, EShapeMode::Cut);
}

void Backspace(const CGrid& g)
{
    g.Poly({8.0f, 5.0f, 21.5f, 5.0f, 21.5f, 19.0f, 8.0f, 19.0f, 1.5f, 12.0f});
    g.Line(11.5f, 8.8f, 17.5f, 15.2f, 2.2f, EShapeMode::Cut);
    g.Line(17.5f, 8.8f, 11.5f, 15.2f, 2.2f, EShapeMode::Cut);
}

void ArrowLeft(const CGrid& g)
{
    g.Poly({2.5f, 12.0f, 11.0f, 3.5f, 11.0f, 9.0f, 21.5f, 9.0f, 21.5f, 15.0f, 11.0f, 15.0f, 11.0f, 20.5f});
}

void ArrowRight(const CGrid& g)
{
    // ArrowLeft mirrored about x = 12: each x becomes 24 - x, as in 2.5 to 21.5 and 11 to 13. A
    // change to one arrow needs the same change in the other.
    g.Poly({21.5f, 12.0f, 13.0f, 3.5f, 13.0f, 9.0f, 2.5f, 9.0f, 2.5f, 15.0f, 13.0f, 15.0f, 13.0f, 20.5f});
}

void Return(const CGrid& g)
{
    g.Stroke({20.0f, 4.0f, 20.0f, 13.0f, 7.0f, 13.0f}, 2.8f);
    // The stroke runs on to x = 7, inside the head whose base is at 9.5, so its round end is
    // hidden.
    g.Poly({9.5f, 7.5f, 2.5f, 13.0f, 9.5f, 18.5f});
}

void Pen(const CGrid& g)
{
    g.Line(7.5f, 16.5f, 18.5f, 5.5f, 5.2f);
    g.Circle(19.5f, 4.5f, 2.6f, EShapeMode::Add);
    // Runs at right angles to the shaft and crosses it at (17.8, 6.2), setting the end piece
    // apart. Its length of about 5.7 units just spans the shaft's width of 5.2, and it must follow
    // both shapes it divides.
    g.Line(15.8f, 4.2f, 19.8f, 8.2f, 1.2f, EShapeMode::Cut);
    g.Poly({2.5f, 21.5f, 4.6f, 15.6f, 8.4f, 19.4f});
}

void StarIcon(const CGrid& g)
{
    // The centre sits at 12.8 because a five-pointed star reaches further up than down: the top
    // tip is at 12.8 - 10.5 = 2.3 and the lower tips at 12.8 + 10.5 * cos 36° = 21.3, nearly even
    // margins.
    g.Star(12.0f, 12.8f, 10.5f, 4.4f, 5);
}

void Eraser(const CGrid& g)
{
    g.Poly({3.0f, 15.5f, 12.5f, 6.0f, 20.5f, 14.0f, 11.0f, 23.5f});
    // Splits the body from one long edge to the other. The tip drawn last shares the edge from
    // (12.5, 6) to (20.5, 14) with the body and so joins it without a gap.
    g.Line(7.8f, 10.8f, 15.7f, 18.7f, 1.6f, EShapeMode::Cut);
    g.Line(13.5f, 21.5f, 21.5f, 21.5f, 1.6f);
    g.Poly({12.5f, 6.0f, 14.5f, 4.0f, 22.5f, 12.0f, 20.5f, 14.0f});
}

void Check(const CGrid& g)
{
    g.Stroke({4.0f, 12.5f, 9.5f, 18.0f, 20.0f, 6.0f}, 3.4f);
}

void ListIcon(const CGrid& g)
{
    for (const float y : {6.0f, 12.0f, 18.0f}) {
        g.Circle(4.5f, y, 1.8f);
        g.Line(9.0f, y, 20.5f, y, 2.6f);
    }
}

void Play(const CGrid& g)
{
    g.Poly({7.0f, 4.0f, 20.0f, 12.0f, 7.0f, 20.0f});
}

void Photo(const CGrid& g)
{
    g.BoxOutline(2.5f, 4.5f, 19.0f, 15.0f, 2.0f, 2.0f);
    g.Poly({5.0f, 17.5f, 10.0f, 11.0f, 13.5f, 15.0f, 15.5f, 13.0f, 19.0f, 17.5f});
    g.Circle(16.0f, 9.0f, 1.8f);
}

void Photos(const CGrid& g)
{
    g.BoxOutline(7.0f, 2.5f, 15.0f, 12.0f, 1.8f, 1.8f);
    g.Box(1.5f, 7.5f, 16.0f, 13.5f, 2.0f);
    g.Poly({4.0f, 18.5f, 8.0f, 13.0f, 11.0f, 16.5f, 12.8f, 14.8f, 15.5f, 18.5f}, EShapeMode::Cut);
    g.Circle(13.0f, 11.0f, 1.5f, EShapeMode::Cut);
}

void Camera(const CGrid& g)
{
    g.Box(2.0f, 7.0f, 20.0f, 14.0f, 3.0f);
    g.Poly({7.5f, 7.5f, 9.2f, 4.0f, 14.8f, 4.0f, 16.5f, 7.5f});
    g.Circle(12.0f, 14.0f, 4.8f, EShapeMode::Cut);
    // Cut at 4.8, then filled again to 2.9, which leaves a clear ring of 1.9 units. In the
    // opposite order the cut would remove the inner disc as well.
    g.Circle(12.0f, 14.0f, 2.9f);
    g.Circle(18.5f, 10.0f, 1.0f, EShapeMode::Cut);
}

void Mail(const CGrid& g)
{
    g.BoxOutline(2.5f, 5.0f, 19.0f, 14.0f, 2.0f, 2.0f);
    g.Stroke({3.5f, 6.5f, 12.0f, 13.0f, 20.5f, 6.5f}, 2.0f);
}

void Sms(const CGrid& g)
{
    g.Box(2.5f, 3.5f, 19.0f, 13.5f, 4.0f);
    g.Poly({6.5f, 15.5f, 5.5f, 21.5f, 12.5f, 16.0f});
    g.Circle(7.8f, 10.2f, 1.5f, EShapeMode::Cut);
    g.Circle(12.0f, 10.2f, 1.5f, EShapeMode::Cut);
    g.Circle(16.2f, 10.2f, 1.5f, EShapeMode::Cut);
}

void PhoneIcon(const CGrid& g)
{
    g.Arc(17.5f, 6.5f, 11.0f, 95.0f, 175.0f, 4.2f);
    const float radians = std::numbers::pi_v<float> / 180.0f;
    // The angles repeat the two ends of the arc above, and centre and radius are its own, so the
    // round ends sit on the arc: about (16.5, 17.5) for 95 and (6.5, 7.5) for 175. Change these
    // numbers together. The cosine and sine want radians, hence the factor.
    for (const float angle : {95.0f, 175.0f}) {
        const float x = 17.5f + 11.0f * std::cos(angle * radians);
        const float y = 6.5f + 11.0f * std::sin(angle * radians);
        g.Circle(x, y, 3.3f);
    }
}

void Contacts(const CGrid& g)
{
    g.BoxOutline(2.0f, 4.0f, 20.0f, 16.0f, 2.5f, 2.0f);
    g.Circle(8.5f, 10.0f, 2.7f);
    g.Pie(8.5f, 18.0f, 4.6f, 180.0f, 360.0f);
    g.Line(14.0f, 9.5f, 18.5f, 9.5f, 1.7f);
    g.Line(14.0f, 13.5f, 18.5f, 13.5f, 1.7f);
}

void Guestbook(const CGrid& g)
{
    g.Poly({1.5f, 5.5f, 11.0f, 7.0f, 11.0f, 21.0f, 1.5f, 19.5f});
    g.Poly({13.0f, 7.0f, 22.5f, 5.5f, 22.5f, 19.5f, 13.0f, 21.0f});
    // The written lines fall 0.7 over 4.5 units, about the slope of the page's top edge (1.5 over
    // 9.5). On the right page the slope is reversed.
    g.Line(4.0f, 10.5f, 8.5f, 11.2f, 1.3f, EShapeMode::Cut);
    g.Line(4.0f, 14.0f, 8.5f, 14.7f, 1.3f, EShapeMode::Cut);
    g.Line(15.5f, 11.2f, 20.0f, 10.5f, 1.3f, EShapeMode::Cut);
}

void Diary(const CGrid& g)
{
    g.Box(5.0f, 2.5f, 15.5f, 19.5f, 2.0f);
    for (const float y : {6.0f, 10.0f, 14.0f, 18.0f}) {
        // The hole is cut on the cover's left edge before its binding ring is drawn through it;
        // the other order would erase the middle of the ring.
        g.Circle(5.0f, y, 1.4f, EShapeMode::Cut);
        g.Line(2.5f, y, 6.5f, y, 1.2f);
    }
    g.Line(9.5f, 8.0f, 17.0f, 8.0f, 1.5f, EShapeMode::Cut);
    g.Line(9.5f, 12.0f, 15.0f, 12.0f, 1.5f, EShapeMode::Cut);
}

void Grid(const CGrid& g)
{
    g.Box(3.0f, 3.0f, 8.0f, 8.0f, 1.5f);
    g.Box(13.0f, 3.0f, 8.0f, 8.0f, 1.5f);
    g.Box(3.0f, 13.0f, 8.0f, 8.0f, 1.5f);
    g.Box(13.0f, 13.0f, 8.0f, 8.0f, 1.5f);
}

void Close(const CGrid& g)
{
    g.Line(5.0f, 5.0f, 19.0f, 19.0f, 3.2f);
    g.Line(19.0f, 5.0f, 5.0f, 19.0f, 3.2f);
}

// Four corners turned inward: leaving the full-size view for the page under it.
void LeaveView(const CGrid& g)
{
    const float width = 2.8f;
    // In all four strokes the bend is at 9 or 15, near the centre, and the arms run out to 3 or
    // 21. Swapping bend and ends would turn the corners outward.
    g.Stroke({3.0f, 9.0f, 9.0f, 9.0f, 9.0f, 3.0f}, width);
    g.Stroke({15.0f, 3.0f, 15.0f, 9.0f, 21.0f, 9.0f}, width);
    g.Stroke({3.0f, 15.0f, 9.0f, 15.0f, 9.0f, 21.0f}, width);
    g.Stroke({21.0f, 15.0f, 15.0f, 15.0f, 15.0f, 21.0f}, width);
}

void ChevronLeft(const CGrid& g)
{
    g.Stroke({15.0f, 4.5f, 7.5f, 12.0f, 15.0f, 19.5f}, 3.4f);
}

void ChevronRight(const CGrid& g)
{
    g.Stroke({9.0f, 4.5f, 16.5f, 12.0f, 9.0f, 19.5f}, 3.4f);
}

void First(const CGrid& g)
{
    // The chevron of ChevronLeft moved 2 units to the right to make room for the bar. Last mirrors
    // this shape about x = 12.
    g.Stroke({17.0f, 4.5f, 9.5f, 12.0f, 17.0f, 19.5f}, 3.2f);
    g.Line(5.5f, 4.5f, 5.5f, 19.5f, 3.2f);
}

void Last(const CGrid& g)
{
    g.Stroke({7.0f, 4.5f, 14.5f, 12.0f, 7.0f, 19.5f}, 3.2f);
    g.Line(18.5f, 4.5f, 18.5f, 19.5f, 3.2f);
}

void Magnifier(const CGrid& g)
{
    g.Ring(10.0f, 10.0f, 7.0f, 2.8f);
    // The handle starts 5.2 * 1.41 = 7.35 units from the centre of the ring, close to its radius
    // of 7, so the two join without the handle entering the glass.
    g.Line(15.2f, 15.2f, 20.8f, 20.8f, 3.6f);
}

void Folder(const CGrid& g)
{
    g.Poly({2.0f, 4.5f, 9.5f, 4.5f, 11.5f, 7.0f, 22.0f, 7.0f, 22.0f, 20.5f, 2.0f, 20.5f});
    g.Line(2.0f, 9.5f, 22.0f, 9.5f, 1.0f, EShapeMode::Cut);
}

void Folders(const CGrid& g)
{
    g.Poly({5.0f, 2.0f, 11.0f, 2.0f, 12.5f, 4.0f, 22.5f, 4.0f, 22.5f, 16.5f, 5.0f, 16.5f});
    // The front folder's outline grown by one unit on its outer sides (0.5 for 1.5, 19.5 for 18.5,
    // 22.5 for 21.5). Cutting it first leaves a clear edge around the front folder; keep both
    // lists in step.
    g.Poly({0.5f, 7.0f, 7.5f, 7.0f, 9.0f, 9.0f, 19.5f, 9.0f, 19.5f, 22.5f, 0.5f, 22.5f}, EShapeMode::Cut);
    g.Poly({1.5f, 8.0f, 7.0f, 8.0f, 8.5f, 10.0f, 18.5f, 10.0f, 18.5f, 21.5f, 1.5f, 21.5f});
}

void Document(const CGrid& g)
{
    g.Poly({4.0f, 1.5f, 14.5f, 1.5f, 20.5f, 7.5f, 20.5f, 22.5f, 4.0f, 22.5f});
    // Takes out the folded corner. The page's own bevel runs slightly further out than this
    // triangle, so a thin edge remains along the fold.
    g.Poly({14.0f, 1.5f, 14.0f, 8.0f, 20.5f, 8.0f}, EShapeMode::Cut);
    g.Line(7.5f, 12.5f, 17.0f, 12.5f, 1.4f, EShapeMode::Cut);
    g.Line(7.5f, 16.5f, 17.0f, 16.5f, 1.4f, EShapeMode::Cut);
}

void Warning(const CGrid& g)
{
    g.Poly({12.0f, 1.5f, 23.0f, 21.5f, 1.0f, 21.5f});
    g.Line(12.0f, 8.5f, 12.0f, 14.5f, 2.6f, EShapeMode::Cut);
    g.Circle(12.0f, 18.0f, 1.5f, EShapeMode::Cut);
}

void Heart(const CGrid& g)
{
    g.Circle(7.8f, 8.8f, 5.3f);
    g.Circle(16.2f, 8.8f, 5.3f);
    // At y = 11.5 the left circle reaches x = 3.2, close to the triangle's corner at 3, and the
    // right side mirrors it, so the outline runs on from the round tops to the point.
    g.Poly({3.0f, 11.5f, 21.0f, 11.5f, 12.0f, 21.5f});
}

void Cloud(const CGrid& g)
{
    g.Circle(8.0f, 14.0f, 5.0f);
    g.Circle(13.5f, 10.5f, 6.5f);
    g.Circle(18.0f, 14.5f, 4.5f);
    // Fills the notches between the three circles and gives a flat base: the outer circles end at
    // y = 19, as the box does.
    g.Box(8.0f, 13.0f, 10.0f, 6.0f, 0.0f);
}

void Lock(const CGrid& g)
{
    g.Arc(12.0f, 10.0f, 5.0f, 180.0f, 360.0f, 2.6f);
    // The arc ends at y = 10, one unit above the body. These legs carry the shackle on to 12,
    // inside the body.
    g.Line(7.0f, 10.0f, 7.0f, 12.0f, 2.6f);
    g.Line(17.0f, 10.0f, 17.0f, 12.0f, 2.6f);
    g.Box(4.5f, 11.0f, 15.0f, 11.0f, 2.0f);
    g.Circle(12.0f, 15.5f, 1.6f, EShapeMode::Cut);
    g.Line(12.0f, 16.0f, 12.0f, 19.0f, 1.4f, EShapeMode::Cut);
}

void Reply(const CGrid& g)
{
    g.Stroke({5.0f, 3.5f, 5.0f, 14.0f, 17.0f, 14.0f}, 2.6f);
    g.Poly({15.0f, 9.0f, 21.5f, 14.0f, 15.0f, 19.0f});
}

void Sun(const CGrid& g)
{
    g.Circle(12.0f, 12.0f, 5.0f);
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
        // Rays start at 7.5 while the disc ends at 5, which keeps a gap even after the round ends
        // of a 2-unit line.
        g.Line(12.0f + 7.5f * std::cos(angle), 12.0f + 7.5f * std::sin(angle),
               12.0f + 10.5f * std::cos(angle), 12.0f + 10.5f * std::sin(angle), 2.0f);
    }
}

using IconFunction = void (*)(const CGrid&);

// Built on the first call and shared from then on by DrawIcon and IsKnownIcon. The transparent
// std::less<> lets both look up a string_view without making a std::string. Names are matched
// exactly, and one shape may have several, as "house" and "home" do.
const std::map<std::string, IconFunction, std::less<>>& GetIcons()
{
    static const std::map<std::string, IconFunction, std::less<>> icons{
        {"bell", Bell},           {"blog", Blog},         {"blog2", Blog2},         {"house", House},
        {"home", House},          {"people", People},     {"upload", Upload},       {"menu", Menu},
        {"plus", Plus},           {"minus", Minus},       {"trash", Trash},         {"backspace", Backspace},
        {"left", ArrowLeft},      {"right", ArrowRight},  {"return", Return},       {"pen", Pen},
        {"star", StarIcon},       {"eraser", Eraser},     {"check", Check},         {"list", ListIcon},
        {"play", Play},           {"photo", Photo},       {"photos", Photos},       {"camera", Camera},
        {"mail", Mail},           {"sms", Sms},           {"phone", PhoneIcon},     {"contacts", Contacts},
        {"guestbook", Guestbook}, {"diary", Diary},       {"grid", Grid},           {"close", Close},
        {"prev", ChevronLeft},    {"next", ChevronRight}, {"first", First},         {"last", Last},
        {"magnifier", Magnifier}, {"folder", Folder},     {"folders", Folders},     {"document", Document},
        {"warning", Warning},     {"heart", Heart},       {"cloud", Cloud},         {"lock", Lock},
        {"reply", Reply},         {"sun", Sun},           {"leaveview", LeaveView},
    };
    return icons;
}

} // namespace

// Adds the shape to whatever the mask holds, so several icons can be gathered in one mask. Shapes
// with Cut parts also cut into what was there before. On an unknown name the mask stays untouched.
bool DrawIcon(CMask& mask, std::string_view name, SRect box)
{
    const auto& icons = GetIcons();
    const auto found = icons.find(name);
    if (found == icons.end()) {
        return false;
    }
    // The grid is a temporary that lives until the shape function returns, so a shape function
    // must not keep a reference to it.
    found->second(CGrid(mask, box));
    return true;
}

bool IsKnownIcon(std::string_view name)
{
    // Reads the same table as DrawIcon, so the answer matches what DrawIcon would return, without
    // needing a mask.
    return GetIcons().contains(name);
}

} // namespace resgen
