/*
 * Defines, once, the option strings of the settings file: for each, its settings key, the TPrefWin
 * check list that edits it, the global copy of its last load and the end of its numbering, and for
 * each option its position, caption and built-in character. OptionLists returns that table in
 * write order, OptionListOf finds one entry by key, and WriteOptionStrings walks the table to
 * store every check list's state under its key.
 */
#include "shell/windows/OptionLists.h"

#include <stdexcept>

#include "common/qx_SettingsKeys.h"
#include "common/qx_defines.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/StringList.h"
#include "shell/windows/PrefWin.h"

const std::vector<TOptionList>& OptionLists() {
  namespace G = GeneralOption;
  namespace C = ConfirmOption;
  namespace I = InterfaceOption;
  // clang-format off
  static const std::vector<TOptionList> lists = {
      {SettingsKey::Interface, &TPrefWin::Interfaces, nullptr, I::End, {
          {I::ShowHints,           "Отображать всплывающие подсказки"_cp, '0'},
          {I::VerticalScrollBar,   "Отображать вертикальную полосу скролинга окна"_cp, '0'},
          {I::HorizontalScrollBar, "Отображать горизонтальную полосу скролинга окна"_cp, '0'},
      }},
      {SettingsKey::Confirm, &TPrefWin::Confirms, &ConfirmOptions, C::End, {
          {C::AskOnCompileStart,      "Запуск компиляции"_cp, '1'},
          {C::NotifyCompileEnd,       "Завершение компиляции"_cp, '0'},
          {C::AskOnExit,              "Выход из программы"_cp, '0'},
          {C::ShowMessagesOnStart,    "Выводить на экран окно сообщений автоматически при запуске "
                                      "компиляции"_cp, '1'},
          {C::ShowMessagesOnCritical, "Выводить на экран окно сообщений автоматически при "
                                      "возникновении критических ошибок"_cp, '1'},
          {C::ShowToolConsoles,       "Выводить на экран окно MS DOS для выдачи информации о ходе "
                                      "компиляции карты дрованом"_cp, '1'},
          // Off until the first save writes it.
          {C::ShowStartupTips,        "Выводить при запуске программы окно рекомендаций "
                                      "пользователю"_cp, 0},
      }},
      {SettingsKey::General, &TPrefWin::General, &GeneralOptions, G::End, {
          {G::ShowSplash,              "Показывать Splash-заставку при запуске программы"_cp, '1'},
          {G::CloseAgentOnExit,        "Закрывать Агент после выхода из оболочки"_cp, '0'},
          {G::SignBatFiles,            "Добавлять подпись программы в Bat-файл при сохранении"_cp,
                                       '0'},
          {G::RegisterPresetType,      "Регистрировать тип файла настроек qxp при запуске "
                                       "оболочки"_cp, '1'},
          {G::AgentAutostart,          "Загружать агент вместе с  Windows"_cp, '1'},
          {G::CompileTrayIcon,         "Отображать на панели задач значок запуска компиляции"_cp,
                                       '1'},
          {G::MinimizeToTray,          "Сворачивать приложение оболочки в трэй"_cp, '0'},
          {G::KeepPathsOnPresetLoad,   "Не загружать пути к дровану, имена exe-файлов компиляторов "
                                       "и Half-life из настройки компиляции при её открытии"_cp,
                                       '1'},
          {G::ExeNamesFromDescription, "Использовать по умолчанию  имена exe-файлов компиляторов "
                                       "из файла описания дрована (dvn)"_cp, '1'},
          {G::ExeNamesOnToolsetChange, "Устанавливать имена exe-файлов компиляторов из файла "
                                       "описания дрована (dvn) при смене его версии"_cp, '1'},
          {G::OpenLastPreset,          "Загружать последнюю настройку компиляции при запуске "
                                       "программы"_cp, '0'},
      }},
  };
  // clang-format on
  return lists;
}

const TOptionList& OptionListOf(const std::string& key) {
  // Linear search over the three lists; keys must match exactly.
  for (const TOptionList& list : OptionLists())
    if (list.Key == key) return list;
  // An unknown key has no list to return, so it throws std::logic_error naming the key.
  throw std::logic_error("no option string " + key);
}

void WriteOptionStrings(TStringList& ini, const TPrefWin& window) {
  for (const TOptionList& list : OptionLists())
    ini.SetValue(list.Key, OptionBits(window.*(list.List)));
}
