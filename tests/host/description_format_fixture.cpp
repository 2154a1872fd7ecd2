/*
 * Builds the test window table and its asset files, and compares a table with what the parser
 * gives back. The controls in test_window name assets that test_assets supplies through resolver,
 * so tests encode the two together. same_setting and control_difference then check each parsed
 * property against the table, comparing asset contents by the resolver's bytes and the bytes in
 * the parsed store. The byte helpers read the block's little-endian words and offset table
 * directly, without the parser.
 */
#include "description_format_fixture.h"

#include <algorithm>
#include <memory>

#include "ui/description_format/kit_properties.h"
#include "ui/window_numbers.h"

namespace {

// Big-endian, as PNG stores its lengths and sizes: 555 gives 00 00 02 2B.
void put_be(Bytes& b, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

Bytes fake_png(std::uint32_t width, std::uint32_t height, std::uint8_t tag) {
  // The eight-byte PNG signature, then an IHDR chunk made of a length of 13, the type, the width,
  // the height and five one-byte fields.
  Bytes b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  put_be(b, 13);
  for (char c : std::string("IHDR")) b.push_back(static_cast<std::uint8_t>(c));
  put_be(b, width);
  put_be(b, height);
  // Bit depth 8 and colour type 6 (RGBA), then compression, filter and interlace methods 0.
  b.insert(b.end(), {8, 6, 0, 0, 0});
  put_be(b, tag);  // stands in for the CRC
  // An empty IEND chunk closes the file, which is 45 bytes in all.
  put_be(b, 0);
  for (char c : std::string("IEND")) b.push_back(static_cast<std::uint8_t>(c));
  put_be(b, 0xAE426082);
  return b;
}

AssetResolver TestAssets::resolver() const {
  // Captures this, so the returned resolver must not outlive the TestAssets. Each found file is
  // returned as a copy, and an unknown name gives nullopt.
  return [this](const std::string& name) -> std::optional<Bytes> {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
}

TestAssets test_assets() {
  TestAssets a;
  a.files["window_skin"] = fake_png(555, 394, 1);
  a.files["minimize_0"] = fake_png(30, 30, 2);
  a.files["minimize_1"] = fake_png(30, 30, 3);
  a.files["close_0"] = fake_png(30, 30, 4);
  a.files["close_1"] = fake_png(30, 30, 5);
  a.files["tab_back"] = fake_png(379, 205, 6);
  a.files["tab_head"] = fake_png(45, 25, 7);
  a.files["button_0"] = fake_png(267, 60, 8);
  a.files["button_1"] = fake_png(267, 60, 9);
  a.files["logo.png"] = fake_png(256, 256, 10);
  Bytes icon{0, 0, 1, 0, 1, 0, 32, 32, 0, 0, 1, 0, 32, 0};
  // Pads the 14 header bytes out to 300 with 0x5A so the icon has a body.
  icon.resize(300, 0x5A);
  a.files["icon"] = icon;
  return a;
}

WindowDescription test_window() {
  WindowDescription w{};
  w.number = kMainWindow;
  w.left = 50;
  w.top = 50;
  w.width = 560;
  w.height = 419;
  w.caption = "Vorn";
  w.icon = "icon";
  w.background = 0x00FFFFFF;
  w.maximize_box = false;
  w.minimize_box = true;
  w.control_box = false;
  w.centred = true;
  w.movable = true;
  w.esc_closes = true;
  w.enter_moves_focus = false;
  w.f1_help = false;
  w.taskbar = true;
  // Handlers are keyed by event number: event 0 on creation and event 2 on destruction.
  w.events = {{0, HandlerId::on_main_window_created}, {2, HandlerId::on_main_window_destroyed}};

  FontAsset song{"宋体", 12, {0, 0, 0, 0, 134, 0}};
  FontAsset yahei{"微软雅黑", 28, {0, 0, 0, 0, 134, 0}};
  ImageSet button{"UIKIT默认皮肤_超级按钮", {"button_0", "button_1", "tab_head"}, {}, 0};
  // Two nested sets for the title-bar buttons, told apart by identifiers -3 and -1; the outer
  // set's own identifier is 0.
  ImageSet title_buttons{"", {}, {ImageSet{"", {"minimize_0", "minimize_1"}, {}, -3},
                                  ImageSet{"", {"close_0", "close_1"}, {}, -1}}, 0};

  // The fields run number, type, name, left, top, width, height, parent, page and state flags,
  // then events, then property settings keyed by number from 8.
  ControlDescription zip{ctl::ZIP压缩1, ControlType::ZIP压缩, "ZIP压缩1", 136, 128, 26, 26, 0, 0, 0,
                         {{1, HandlerId::on_unzip_progress}}, {}};
  // The timer sits on the page control xux, which is stored after it; its interval is a separate
  // field that control_difference also compares.
  ControlDescription timer{ctl::时钟1, ControlType::时钟, "时钟1", 512, 12, 24, 24, ctl::xux, 0, 0, {}, {}};
  timer.timer_interval = 0;
  ControlDescription logo{ctl::logo, ControlType::图片框EX, "logo", 191, 64, 177, 152, 0, 0, 0, {},
                          {{8, 1}, {12, AssetFile{"logo.png"}}, {13, ImageSet{"", {"tab_head"}, {}, 0}}}};
  ControlDescription an{ctl::an, ControlType::超级按钮EX, "an", 132, 47, 296, 72, ctl::xux, 1, 0,
                        {{0, HandlerId::on_quick_install_clicked}},
                        {{8, Text("快速安装")}, {16, button}, {17, yahei}, {18, 0x00FFFFFF}, {22, 0}}};
  ControlDescription edit{ctl::编辑框1, ControlType::编辑框EX, "编辑框1", 16, 52, 475, 26, ctl::xux, 2, 0, {},
                          {{8, Text("C:\\Program Files (x86)")}, {19, song}, {20, 0}}};
  ControlDescription label{ctl::标签EX1, ControlType::标签EX, "标签EX1", 91, 132, 80, 24, ctl::xux, 1, 0x10, {},
                           {{8, Text("用户许可协议")}, {12, song}, {13, 0x00FF8800}, {17, 1},
                            {18, 0x00C06000}, {19, 0x00FF0090}}};
  ControlDescription box{ctl::xy, ControlType::选择框EX, "xy", 10, 132, 85, 24, ctl::xux, 1, 0x10,
                         {{0, HandlerId::on_agreement_clicked}},
                         {{8, Text("阅读并接受")}, {10, 1}, {11, FontAsset{}}, {13, 0x00C0C0C0}}};
  // The page control comes after the five controls placed on it. In this list each parent follows
  // its children, so creating from the end makes parents first; the encoder test's swap breaks
  // exactly this.
  ControlDescription pages{ctl::xux, ControlType::选择夹EX, "xux", 0, 252, 560, 216, 0, 0, 0, {},
                           {{8, 1}, {9, 2}, {11, 95}, {12, 40}, {13, 20}, {14, 20},
                            {16, ImageSet{"UIKIT默认皮肤_选择夹", {"tab_back", "tab_head"}, {}, 0}}, {17, song},
                            {21, std::vector<PageInfo>{{"安装"}, {"自定义"}, {"成功"}, {"进度条"}}}}};
  ControlDescription frame{ctl::窗口EX1, ControlType::窗口EX, "窗口EX1", 0, 0, 48, 48, 0, 0, 0, {},
                           {{11, ImageSet{"uikit默认窗口皮肤", {"window_skin"}, {}, 0}}, {14, title_buttons},
                            {18, 0}, {24, song}, {32, AssetFile{"icon"}}, {33, Text("Vantiro安装程序v1.0")}}};
  // Order matters here: the frame is last and the page control follows its children, and the
  // block's identifiers keep this order.
  w.controls = {zip, logo, timer, an, edit, label, box, pages, frame};
  return w;
}

Setting empty_setting(ControlType type, int number) {
  // Property kinds are indexed from property 8, so number 8 reads the first kind; at throws for a
  // number outside the type's range.
  switch (static_cast<PropertyKind>(kit_property_kinds(type).at(static_cast<std::size_t>(number - 8)))) {
    case PropertyKind::int32:
    // Both integer widths come back as a 32-bit zero.
    case PropertyKind::int16: return std::int32_t{0};
    case PropertyKind::text: return Text();
    // Every other kind defaults to an empty block.
    default: return Bytes();
  }
}

namespace {

bool same_image_set(const ImageSet& a, const ImageSet& b, const AssetResolver& assets, const AssetStore& store) {
  // Structure is checked first: labels, identifiers, image name lists and subset counts must all
  // match before any bytes are compared.
  if (a.label != b.label || a.identifier != b.identifier || a.images != b.images || a.subsets.size() != b.subsets.size())
    return false;
  for (const std::string& name : a.images) {
    auto it = store.find(name);
    // Each named image must be in the parsed store with the same bytes the resolver gives. A name
    // the resolver lacks gives nullopt, which never equals stored bytes.
    if (it == store.end() || assets(name) != it->second) return false;
  }
  // Subsets are compared pairwise in order, recursing to any depth.
  for (std::size_t i = 0; i < a.subsets.size(); ++i)
    if (!same_image_set(a.subsets[i], b.subsets[i], assets, store)) return false;
  return true;
}

template <typename T>
bool same_plain(const Setting& a, const Setting& b) {
  auto* x = std::get_if<T>(&a);
  auto* y = std::get_if<T>(&b);
  // Fails unless both hold T, so an integer 0 never matches an empty text.
  return x && y && *x == *y;
}

}  // namespace

bool same_setting(const Setting& table, const Setting& parsed, const AssetResolver& assets, const AssetStore& store) {
  if (auto* font = std::get_if<FontAsset>(&table)) {
    // A font with no face is stored as nothing, so it must come back as an empty block.
    if (font->face.empty()) return same_setting(Bytes(), parsed, assets, store);  // kit default: nothing stored
    auto* p = std::get_if<FontAsset>(&parsed);
    return p && p->face == font->face && p->size == font->size && p->more == font->more;
  }
  if (auto* set = std::get_if<ImageSet>(&table)) {
    auto* p = std::get_if<ImageSet>(&parsed);
    return p && same_image_set(*set, *p, assets, store);
  }
  if (auto* file = std::get_if<AssetFile>(&table)) {  // stored whole, handed out under a name of the block's
    auto* p = std::get_if<AssetFile>(&parsed);
    // The parsed name is the block's own, so only the bytes stored under it are compared with the
    // table file's bytes; the two names may differ.
    auto it = p ? store.find(p->name) : store.end();
    return it != store.end() && assets(file->name) == it->second;
  }
  if (auto* pages = std::get_if<std::vector<PageInfo>>(&table)) {
    auto* p = std::get_if<std::vector<PageInfo>>(&parsed);
    // Pages match on their count and titles only.
    if (!p || p->size() != pages->size()) return false;
    for (std::size_t i = 0; i < pages->size(); ++i)
      if ((*p)[i].title != (*pages)[i].title) return false;
    return true;
  }
  // Any other table value must come back as the same alternative with an equal value.
  return same_plain<std::int32_t>(table, parsed) || same_plain<Text>(table, parsed) || same_plain<Bytes>(table, parsed);
}

std::string control_difference(const ControlDescription& t, const ControlDescription& p,
                               const AssetResolver& assets, const AssetStore& store) {
  // The checks run from identity to properties and stop at the first difference, so the returned
  // label names only the earliest one.
  if (t.number != p.number || t.type != p.type || t.name != p.name) return "identity";
  if (t.left != p.left || t.top != p.top || t.width != p.width || t.height != p.height) return "place";
  if (t.parent != p.parent || t.page != p.page || t.state_flags != p.state_flags) return "parent, page or state";
  if (t.events.size() != p.events.size()) return "events";
  for (std::size_t i = 0; i < t.events.size(); ++i)
    if (t.events[i].event != p.events[i].event || t.events[i].handler != p.events[i].handler) return "events";
  if (t.timer_interval != p.timer_interval) return "timer interval";
  std::string_view kinds = kit_property_kinds(t.type);
  // The parsed control carries one entry for every property its type has, not just the ones the
  // table sets.
  if (p.properties.size() != kinds.size()) return "property count";
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    int number = 8 + static_cast<int>(i);
    if (p.properties[i].number != number) return "property order";
    // Starts from the empty value of the property's kind and takes the table's setting if there is
    // one; with duplicate numbers the last one wins. For the button an, property 9 is unset and
    // must come back empty, while 17 must be the 微软雅黑 font.
    Setting expected = empty_setting(t.type, number);
    for (const PropertySetting& s : t.properties)
      if (s.number == number) expected = s.value;
    if (!same_setting(expected, p.properties[i].value, assets, store)) return "property " + std::to_string(number);
  }
  return {};
}

std::uint32_t word_at(const Bytes& b, std::size_t at) {
  // Little-endian and bounds-checked through at, so a read past the block throws
  // std::out_of_range; bytes 08 00 00 00 give 8.
  return static_cast<std::uint32_t>(b.at(at)) | static_cast<std::uint32_t>(b.at(at + 1)) << 8 |
         static_cast<std::uint32_t>(b.at(at + 2)) << 16 | static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}
void put_word(Bytes& b, std::size_t at, std::uint32_t v) {
  // Overwrites four bytes in place and never grows the block.
  for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
}
std::string le(std::uint32_t v) {
  std::string s(4, '\0');
  // For example, le(9) is 09 00 00 00, ready to splice into a find_bytes pattern.
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
  return s;
}
std::size_t find_bytes(const Bytes& b, std::string_view pattern, std::size_t from) {
  // Compares each byte with the pattern's char read as unsigned, so chars above 0x7F match; an
  // empty pattern matches at from.
  auto it = std::search(b.begin() + static_cast<std::ptrdiff_t>(from), b.end(), pattern.begin(), pattern.end(),
                        [](std::uint8_t x, char y) { return x == static_cast<std::uint8_t>(y); });
  // No match gives npos, following std::string's convention.
  return it == b.end() ? std::string::npos : static_cast<std::size_t>(it - b.begin());
}

BlockMap map_block(const Bytes& b) {
  BlockMap m;
  // The count is followed by count identifiers, then count offsets, and each offset is measured
  // from the end of those two tables. With 10 records the identifiers fill bytes 36..75, the
  // offsets fill 76..115, and an offset of 0 points at byte 116.
  m.count = word_at(b, kCountAt);
  std::size_t records = kIdsAt + 8 * m.count;
  for (std::uint32_t i = 0; i < m.count; ++i) {
    m.ids.push_back(word_at(b, kIdsAt + 4 * i));
    m.record_at.push_back(records + word_at(b, kIdsAt + 4 * (m.count + i)));
  }
  return m;
}

ParseResult parse_exact(const Bytes& b) {
  // A zero-length block still gets a one-byte buffer, while the parser is told size 0 and must
  // read none of it.
  std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[b.size() ? b.size() : 1]);
  std::copy(b.begin(), b.end(), copy.get());
  return parse_description(copy.get(), b.size());
}

