// The provinces, cities and areas of China, for the address forms.
#include "kit/Site.h"
#include "platform/base/Json.h"

namespace kit {
namespace {

/// Names by their six-digit code: two digits each for province, city and area.
using Places = std::map<int, std::string>;

/// One table of the package's module, whose lines read `110000: "name",`.
Places readTable(const std::string& module, const std::string& table) {
  const auto start = module.find(table + ": {");
  if (start == std::string::npos) {
    throw BuildError("the place names lack the table ", table);
  }
  Places places;
  for (const std::string& line :
       split(module.substr(start, module.find('}', start) - start), '\n')) {
    const auto quote = line.find('"');
    if (quote == std::string::npos) {
      continue;
    }
    const auto code = parseInteger(line.substr(0, line.find(':')));
    const auto name = parseJson(line.substr(quote, line.rfind('"') - quote + 1));
    if (!code || !name) {
      throw BuildError("cannot read the place ", line);
    }
    places[*code] = textOf(*name);
  }
  return places;
}

/// An element for each place whose code lies in the `span` codes from `first`.
std::string elements(const Places& places, const char* element, int first, int span,
                     const std::function<std::string(int code)>& inside) {
  std::string xml;
  for (auto place = places.lower_bound(first); place != places.lower_bound(first + span); ++place) {
    xml += Attributes().text("name", place->second).element(element, inside(place->first));
  }
  return xml;
}

const Recipe addresses("windows/Address", [](Site& site) {
  const auto module = readFile(contentFolder() / "node_modules/@vant/area-data/dist/index.js");
  if (!module) {
    throw BuildError("the package with the place names is not installed");
  }
  const Places provinces = readTable(*module, "province_list");
  const Places cities = readTable(*module, "city_list");
  const Places areas = readTable(*module, "county_list");
  const auto areasOf = [&](int city) {
    return elements(areas, "area", city, 100, [](int) { return ""; });
  };
  const auto citiesOf = [&](int province) {
    return elements(cities, "city", province, 10'000, areasOf);
  };
  const std::string table =
      Attributes().element("address", elements(provinces, "province", 0, 1'000'000, citiesOf));
  site.file(uiRoot + "/Address.xml", table);
  // The profile editor reads its own copy from the installation.
  site.file("uires/Address.xml", table);
});

}  // namespace
}  // namespace kit
