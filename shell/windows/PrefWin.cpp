#include "shell/windows/PrefWin.h"

#include "platform/text/CpLiteral.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panels.h"

TPrefWin* PrefWin = nullptr;

namespace {

TCheckListBox* OptionPage(TPageControl* pages, const std::string& sheetName,
                          const std::string& tab, const std::string& label,
                          const std::string& listName, std::initializer_list<std::string> items) {
  auto* sheet = new TTabSheet(pages, sheetName, tab);
  new TLabel(sheet, sheetName + "Label", label);
  auto* list = new TCheckListBox(sheet, listName);
  list->SetAlign(TAlign::alClient);
  for (const std::string& item : items) list->Items().Add(item);
  return list;
}

}  // namespace

TPrefWin::TPrefWin(TComponent* owner) : TForm(owner, "PrefWin") {
  SetCaption("Настройки"_cp);
  SetBorderStyle(TBorderStyle::bsDialog);
  SetPosition(TPosition::poScreenCenter);
  SetBounds(0, 0, 353, 390);

  Options = new TPageControl(this, "Options");
  Options->SetAlign(TAlign::alClient);
  Options->SetMultiLine(true);
  General = OptionPage(
      Options, "PageGeneral", "Основные"_cp, "Основные настройки:"_cp, "General",
      {"Показывать Splash-заставку при запуске программы"_cp,
       "Закрывать Агент после выхода из оболочки"_cp,
       "Добавлять подпись программы в Bat-файл при сохранении"_cp,
       "Регистрировать тип файла настроек qxp при запуске оболочки"_cp,
       "Загружать агент вместе с  Windows"_cp,
       "Отображать на панели задач значок запуска компиляции"_cp,
       "Сворачивать приложение оболочки в трэй"_cp,
       "Не загружать пути к дровану, имена exe-файлов компиляторов и Half-life из настройки "
       "компиляции при её открытии"_cp,
       "Использовать по умолчанию  имена exe-файлов компиляторов из файла описания дрована (dvn)"_cp,
       "Устанавливать имена exe-файлов компиляторов из файла описания дрована (dvn) при смене его "
       "версии"_cp,
       "Загружать последнюю настройку компиляции при запуске программы"_cp});
  Confirms = OptionPage(
      Options, "PageConfirms", "Сообщения"_cp, "Настройка сообщений:"_cp, "Confirms",
      {"Запуск компиляции"_cp, "Завершение компиляции"_cp, "Выход из программы"_cp,
       "Выводить на экран окно сообщений автоматически при запуске компиляции"_cp,
       "Выводить на экран окно сообщений автоматически при возникновении критических ошибок"_cp,
       "Выводить на экран окно MS DOS для выдачи информации о ходе компиляции карты дрованом"_cp,
       "Выводить при запуске программы окно рекомендаций пользователю"_cp});
  Interfaces = OptionPage(Options, "PageInterface", "Интерфейс"_cp, "Настройка интерфейса"_cp,
                          "Interfaces",
                          {"Отображать всплывающие подсказки"_cp,
                           "Отображать вертикальную полосу скролинга окна"_cp,
                           "Отображать горизонтальную полосу скролинга окна"_cp});
  Options->Pages(2)->SetTabVisible(false);
  auto* sounds = new TTabSheet(Options, "PageSounds", "Звуковое оповещение"_cp);
  SoundsEnabled = new TCheckBox(sounds, "SoundsEnabled", "Использовать звуковое оповещение"_cp);

  auto* buttons = new TPanel(this, "ButtonsPanel");
  buttons->SetLayout(TLayoutKind::lkHorizontal);
  OptionsOK = new TButton(buttons, "OptionsOK", "ОК"_cp);
  OptionsOK->SetModalResult(mrOk);
  OptionsOK->SetDefault(true);
  OptionsCancel = new TButton(buttons, "OptionsCancel", "Отмена"_cp);
  OptionsCancel->SetModalResult(mrCancel);
  OptionsCancel->SetCancel(true);
  PrefWin = this;
}

TPrefWin::~TPrefWin() {
  if (PrefWin == this) PrefWin = nullptr;
}
