/*
 * Checks an address table and runs three linked combos on it. A choice of province refills the
 * cities and areas, and a choice of city refills the areas. The node lists run parallel to the
 * combos' entries, so a selected index leads straight to the place whose children fill the next
 * combo. Those nodes point into the table, which the object therefore holds.
 */
#include "app/com/utils/AddressCombos.h"

#include "platform/base/Text.h"

namespace app::com::utils {
namespace {

/// Lists the parent's places of one kind, and chooses the last one named `wanted`, or the first.
std::vector<XmlNode> fill(ui::ComboBox& combo, XmlNode parent, const char* kind,
                          const std::string& wanted) {
  std::vector<XmlNode> places;
  std::vector<std::string> names;
  int chosen = 0;
  for (const XmlNode place : parent.children(kind)) {
    names.emplace_back(place.attribute("name").value());
    if (names.back() == wanted) {
      // Taken before the place is added, so the size is this place's own index. A later place of
      // the same name overwrites it.
      chosen = static_cast<int>(places.size());
    }
    places.push_back(place);
  }
  combo.setItems(std::move(names));
  combo.setSelectedIndex(chosen);
  return places;
}

// A negative index gives a null node, which has no children, so the next combo is emptied. Any
// other index must lie within `places`, or `at` throws.
XmlNode placeAt(const std::vector<XmlNode>& places, int index) {
  return index < 0 ? XmlNode() : places.at(index);
}

/// What is wrong with the places of one kind under `parent`, and with what lies in them.
std::string faultIn(XmlNode parent, const std::vector<const char*>& kinds) {
  // Each step down drops the first kind: province, city, area, then none, which ends the
  // recursion. The search goes depth first and returns the first fault, so a city "A" without
  // areas yields "A" in quotes, followed by "has no area".
  if (kinds.empty()) {
    return {};
  }
  if (!parent.child(kinds.front())) {
    return concat('"', parent.attribute("name").value(), "\" has no ", kinds.front());
  }
  for (const XmlNode place : parent.children(kinds.front())) {
    if (std::string_view(place.attribute("name").value()).empty()) {
      return concat("a ", kinds.front(), " has no name");
    }
    if (std::string fault = faultIn(place, {kinds.begin() + 1, kinds.end()}); !fault.empty()) {
      return fault;
    }
  }
  return {};
}

}  // namespace

Xml AddressCombos::checked(Xml table, const std::string& file) {
  if (!table) {
    return nullptr;  // Its queue has said why.
  }
  const XmlNode root = table->document_element();
  const std::string fault = std::string_view(root.name()) == "address"
                                ? faultIn(root, {"province", "city", "area"})
                                : concat("its root is <", root.name(), ">, not <address>");
  if (fault.empty()) {
    return table;
  }
  // The problem is reported, not thrown; the caller gets null, which the constructor accepts.
  Loop::current().report(ContentError(concat(file, " is broken: ", fault)));
  return nullptr;
}

AddressCombos::AddressCombos(ui::Widget& form, Xml table)
    : _table(std::move(table)),
      _province(share(form.child<ui::ComboBox>("Comb_Province"))),
      _city(share(form.child<ui::ComboBox>("Comb_City"))),
      _area(share(form.child<ui::ComboBox>("Comb_Area"))) {
  for (const auto& combo : {_province, _city, _area}) {
    combo->setVisible(true);
    combo->on(events::changed, *this, &AddressCombos::onChoice);
  }
  // Empty names match no place in a checked table, so each combo starts on its first entry.
  select({}, {}, {});
}

void AddressCombos::select(const std::string& province, const std::string& city,
                           const std::string& town) {
  // The order is fixed: the cities are read from the province selected here, and the areas from
  // the city that `listCities` selects.
  _provinces =
      fill(*_province, _table ? _table->document_element() : XmlNode(), "province", province);
  listCities(city);
  listAreas(town);
}

void AddressCombos::onChoice() {
  // The event does not say which combo changed, so the indexes are compared with those last used
  // for filling. The province comes first and refills both lists, because the city index may be 0
  // before and after and would show no change.
  if (_province->selectedIndex() != _provinceIndex) {
    listCities();
    listAreas();
  } else if (_city->selectedIndex() != _cityIndex) {
    listAreas();
  }
}

void AddressCombos::listCities(const std::string& wanted) {
  _provinceIndex = _province->selectedIndex();
  _cities = fill(*_city, placeAt(_provinces, _provinceIndex), "city", wanted);
}

void AddressCombos::listAreas(const std::string& wanted) {
  _cityIndex = _city->selectedIndex();
  // The returned nodes are dropped, as no further combo depends on an area.
  fill(*_area, placeAt(_cities, _cityIndex), "area", wanted);
}

}  // namespace app::com::utils
