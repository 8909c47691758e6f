// The cascade of a form's "Comb_Province", "Comb_City" and "Comb_Area": each lists what lies in the
// choice before it. Hold it for as long as the form shows, in a `std::optional` member.
#pragma once

#include "facts/Namespaces.h"
#include "platform/base/Xml.h"
#include "platform/ui/ComboBox.h"

namespace app::com::utils {

class AddressCombos final : public Owner {
 public:
  /// The table when it holds every level, each place with a name: provinces, their cities and
  /// the cities' areas. Otherwise null, and for a table that is there but lacks some of it a
  /// problem naming `file` is reported.
  static Xml checked(Xml table, const std::string& file);

  /// Starts on the table's first place. With a null table the combos are empty.
  AddressCombos(ui::Widget& form, Xml table);

  /// A name that is not found leaves its combo on the first entry.
  void select(const std::string& province, const std::string& city, const std::string& town);

  bool isComplete() const { return !province().empty() && !city().empty() && !town().empty(); }
  std::string province() const { return _province->title(); }
  std::string city() const { return _city->title(); }
  std::string town() const { return _area->title(); }

 private:
  void onChoice();
  void listCities(const std::string& wanted = {});
  void listAreas(const std::string& wanted = {});

  Xml _table;
  Ptr<ui::ComboBox> _province;
  Ptr<ui::ComboBox> _city;
  Ptr<ui::ComboBox> _area;
  /// The places that the combos list.
  std::vector<XmlNode> _provinces;
  std::vector<XmlNode> _cities;
  /// The choices for which the next combo was filled.
  int _provinceIndex = -1;
  int _cityIndex = -1;
};

}  // namespace app::com::utils
