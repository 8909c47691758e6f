/*
 * Turns a settings failure from an exception into a value, which can be held until there is a
 * window to explain it in.
 */
#include "platform/device/SettingsCheck.h"

#include <QMessageBox>
#include <iostream>

namespace platform {

std::variant<Settings, SettingsError> readSettingsFile(const FilePath& file) {
  if (file.empty()) {
    return Settings{};
  }
  try {
    return Settings::read(file);
  } catch (const SettingsError& error) {
    return error;
  }
}

void explain(const SettingsError& error) {
  // endl flushes, so the terminal has the message before exec blocks on the dialog.
  std::cerr << "mathladder: " << error.what() << std::endl;
  QMessageBox message(QMessageBox::Critical, "数学小阶梯", QString::fromStdString(error.chinese),
                      QMessageBox::Ok);
  message.setInformativeText("请改好这个文件，或者不用它，再打开数学小阶梯。");
  message.exec();
}

}  // namespace platform
