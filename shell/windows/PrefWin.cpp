/*
 * Builds the options window in code: four visible tab pages (general and confirm check lists,
 * recent-file and quick-preset clearing, event sounds), a hidden interface page, and a
 * Help/OK/Cancel row. The three option check lists are filled from OptionListOf, so their row
 * order matches the option strings that OptionBits and WriteOptionStrings make from them. Sound
 * choices go into SettingsList under a key built from the selected event row. The two clear
 * buttons call SaveOptionBits at once. The constructor binds every handler and publishes the
 * window through the global PrefWin, which the destructor clears only while it still points here.
 */
#include "shell/windows/PrefWin.h"

#include "common/qx_GCR.h"
#include "common/qx_ListProc.h"
#include "common/qx_SettingsKeys.h"
#include "common/qx_defines.h"
#include "common/qx_sounds.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/DialogService.h"
#include "platform/vcl/Label.h"
#include "shell/QXWin.h"
#include "shell/windows/OptionLists.h"

// Global handle that other windows use to reach this one, such as the start-up tips writing into
// Confirms; it is null until a TPrefWin is constructed and again after that window is destroyed.
TPrefWin* PrefWin = nullptr;

namespace {

// Creates a tab sheet holding a caption label and a client-filling check list whose rows are the
// captions of the option list for key, in that list's order. The sheet is handed back through
// sheet so the caller can keep it in its field, and the check list is the return value.
TCheckListBox* OptionPage(TPageControl* pages, TTabSheet*& sheet, const std::string& sheetName,
                          const std::string& tab, const std::string& label,
                          const std::string& listName, const std::string& key) {
  sheet = new TTabSheet(pages, sheetName, tab);
  new TLabel(sheet, sheetName + "Label", label);
  auto* list = new TCheckListBox(sheet, listName);
  list->SetAlign(TAlign::alClient);
  // Each option reads whole, however long its caption.
  list->SetWrapItems(true);
  for (const TOptionItem& item : OptionListOf(key).Items) list->Items().Add(item.Caption);
  return list;
}

// A label that wraps its text to the parent's width instead of running past it.
TLabel* WrappedLabel(TWinControl* parent, const std::string& name, const std::string& text) {
  auto* label = new TLabel(parent, name, text);
  label->SetWordWrap(true);
  return label;
}

}  // namespace

// One character per row in row order; for example, four rows with rows 0 and 2 checked give
// "1010". An empty list gives an empty string.
std::string OptionBits(const TCheckListBox* List) {
  std::string result;
  for (int i = 0; i < List->Count(); ++i) result += List->Checked(i) ? '1' : '0';
  return result;
}

// Creates every control first and then binds each event to its member handler through a lambda
// that captures this.
TPrefWin::TPrefWin(TComponent* owner) : TForm(owner, "PrefWin") {
  SetCaption("Настройки"_cp);
  SetBorderStyle(TBorderStyle::bsDialog);
  SetPosition(TPosition::poScreenCenter);
  // Taller than the designed 390: the quick-preset page's texts wrap to
  // more lines in the fonts here, and its list must show all six kinds.
  // Wider than the designed 353: every option of the check lists stands
  // whole, wrapped, without scrolling.
  SetBounds(0, 0, 420, 470);

  Options = new TPageControl(this, "Options");
  Options->SetAlign(TAlign::alClient);
  // MultiLine lets the tab headers wrap into several rows instead of scrolling when they do not
  // fit the width.
  Options->SetMultiLine(true);
  General = OptionPage(Options, PageGeneral, "PageGeneral", "Основные"_cp, "Основные настройки:"_cp,
                       "General", SettingsKey::General);
  Confirms = OptionPage(Options, PageConfirms, "PageConfirms", "Сообщения"_cp,
                        "Настройка сообщений:"_cp, "Confirms", SettingsKey::Confirm);
  // Never shown: its list only gives the "Interface" string its length.
  Interfaces = OptionPage(Options, PageInterface, "PageInterface", "Интерфейс"_cp,
                          "Настройка интерфейса"_cp, "Interfaces", SettingsKey::Interface);
  // Only the tab is hidden, so the page and its check list stay in Options.
  PageInterface->SetTabVisible(false);

  TabSheet1 = new TTabSheet(Options, "TabSheet1", "Быстрая загрузка настроек"_cp);
  GroupBox1 = new TGroupBox(TabSheet1, "GroupBox1", "Пункт \"Файл\" главного меню"_cp);
  WrappedLabel(
      GroupBox1, "RecentMenuLabel",
      "Чтобы очистить список последних открываемых файлов в меню нажмите кнопку \"Очистить\""_cp);
  ButClearRecentMenu = new TButton(GroupBox1, "ButClearRecentMenu", "Очистить"_cp);
  GroupBox2 = new TGroupBox(TabSheet1, "GroupBox2", "Быстрое сохранение настроек компиляции"_cp);
  WrappedLabel(
      GroupBox2, "PresetsLabel",
      "Чтобы удалить быстрые сохранения настроек компиляторов, выберите нужные компиляторы и  "
      "нажмите кнопку \"Удалить\""_cp);
  // Only the preset group takes the remaining height, so the check list inside it can grow.
  GroupBox2->SetAlign(TAlign::alClient);
  ComPresets = new TCheckListBox(GroupBox2, "ComPresets");
  ComPresets->SetAlign(TAlign::alClient);
  // The six rows follow the index order that ButClearPresetsClick passes to PresetKindName and
  // PresetKindFolder, from 0 to 5.
  for (const std::string& item :
       {"Полные сохранения настройки компиляции"_cp, "Сохранения настройки компилятора  CSG"_cp,
        "Сохранения настройки компилятора  BSP"_cp, "Сохранения настройки компилятора  VIS"_cp,
        "Сохранения настройки компилятора  NETVIS"_cp, "Сохранения настройки компилятора  RAD"_cp})
    ComPresets->Items().Add(item);
  // Each kind of preset is read whole, never scrolled to.
  ComPresets->SetFitItems(true);
  auto* presetRow = new TPanel(GroupBox2, "PresetsRow");
  presetRow->SetLayout(TLayoutKind::lkHorizontal);
  presetRow->SetBevelOuter(TBevelCut::bvNone);
  ComPresetsAll = new TCheckBox(presetRow, "ComPresetsAll", "Выбрать/исключить все"_cp);
  ButClearPresets = new TButton(presetRow, "ButClearPresets", "Удалить"_cp);
  // Delete starts disabled and becomes enabled only after a check changes, through
  // ComPresetsAllClick or ComPresetsClickCheck.
  ButClearPresets->SetEnabled(false);

  PageSounds = new TTabSheet(Options, "PageSounds", "Звуковое оповещение"_cp);
  auto* sounds =
      new TGroupBox(PageSounds, "SoundsGroup", "Настройка звукового оповещения событий"_cp);
  sounds->SetAlign(TAlign::alClient);
  SoundsList = new TListBox(sounds, "SoundsList");
  SoundsList->SetAlign(TAlign::alClient);
  // The row index picks the settings key: row 0 reads SOUND0 and row 5 reads SOUND5, as SoundKey
  // builds them.
  for (const std::string& event :
       {"Ошибка"_cp, "Предупреждение"_cp, "Завершение компиляции"_cp, "Выключение компьютера"_cp,
        "Обнаружение агента"_cp, "Отключение агента"_cp})
    SoundsList->Items().Add(event);
  new TLabel(sounds, "SoundPathLabel", "Файл звука"_cp);
  auto* soundRow = new TPanel(sounds, "SoundRow");
  soundRow->SetLayout(TLayoutKind::lkHorizontal);
  soundRow->SetBevelOuter(TBevelCut::bvNone);
  SoundPath = new TEdit(soundRow, "SoundPath");
  // The path changes only through the browse and delete buttons, which keeps the field in step
  // with SettingsList.
  SoundPath->SetReadOnly(true);
  SoundPath->SetAlign(TAlign::alClient);
  PlayCurrentSound = new TSpeedButton(soundRow, "PlayCurrentSound");
  PlayCurrentSound->SetHint("Воспроизвести"_cp);
  PlayCurrentSound->SetGlyph(":/GLYPH/COMPILE", "media-playback-start");
  DisableCurrentSound = new TSpeedButton(soundRow, "DisableCurrentSound");
  DisableCurrentSound->SetHint("Удалить звуковое оповещение для данного события"_cp);
  DisableCurrentSound->SetGlyph(":/GLYPH/LINEDEL", "edit-delete");
  BrowseSound = new TButton(soundRow, "BrowseSound", "...");
  BrowseSound->SetHint("Обзор звуковых файлов"_cp);
  BrowseSound->SetWidth(30);
  // All three sound buttons start disabled until SoundsListClick runs for a selected event.
  for (TControl* button :
       {static_cast<TControl*>(PlayCurrentSound), static_cast<TControl*>(DisableCurrentSound),
        static_cast<TControl*>(BrowseSound)})
    button->SetEnabled(false);
  SoundsEnabled = new TCheckBox(sounds, "SoundsEnabled", "Использовать звуковое оповещение"_cp);

  auto* buttons = new TPanel(this, "ButtonsPanel");
  buttons->SetLayout(TLayoutKind::lkHorizontal);
  OptionsHelp = new TButton(buttons, "OptionsHelp", "Помощь"_cp);
  OptionsOK = new TButton(buttons, "OptionsOK", "ОК"_cp);
  // OK and Cancel have no click handlers here; they only end the modal loop with mrOk or mrCancel.
  OptionsOK->SetModalResult(mrOk);
  OptionsOK->SetDefault(true);
  OptionsCancel = new TButton(buttons, "OptionsCancel", "Отмена"_cp);
  OptionsCancel->SetModalResult(mrCancel);
  OptionsCancel->SetCancel(true);

  OnActivate = [this](TComponent* s) { FormActivate(s); };
  ButClearRecentMenu->OnClick = [this](TComponent* s) { ButClearRecentMenuClick(s); };
  ComPresetsAll->OnClick = [this](TComponent* s) { ComPresetsAllClick(s); };
  ComPresets->OnClickCheck = [this](TComponent* s) { ComPresetsClickCheck(s); };
  ButClearPresets->OnClick = [this](TComponent* s) { ButClearPresetsClick(s); };
  SoundsList->OnClick = [this](TComponent* s) { SoundsListClick(s); };
  BrowseSound->OnClick = [this](TComponent* s) { BrowseSoundClick(s); };
  DisableCurrentSound->OnClick = [this](TComponent* s) { DisableCurrentSoundClick(s); };
  PlayCurrentSound->OnClick = [this](TComponent* s) { PlayCurrentSoundClick(s); };
  OptionsHelp->OnClick = [this](TComponent* s) { OptionsHelpClick(s); };
  PrefWin = this;
}

TPrefWin::~TPrefWin() {
  // The global is cleared only while it still names this window, so destroying an older instance
  // cannot null a newer one.
  if (PrefWin == this) PrefWin = nullptr;
}

void TPrefWin::FormActivate(TComponent*) {
  // Clear is offered only when the main window exists and its first recent-file item is visible,
  // the same test the clear handler makes.
  ButClearRecentMenu->SetEnabled(QXWin && QXWin->FileItems[0]->Visible());
  // Each activation reopens the general page.
  Options->SetActivePage(PageGeneral);
}

bool TPrefWin::SaveOptionBits() {
  // The option strings are written into SettingsList first, so the file saved next holds the
  // current checks rather than those from the last load.
  WriteOptionStrings(*SettingsList, *this);
  // The program folder's file, whatever the current folder is now.
  return SaveListBoxToFile(*SettingsList, ProgramDir + SettingsFileName, false);
}

void TPrefWin::ButClearRecentMenuClick(TComponent*) {
  // When item 0 is hidden there is nothing to clear.
  if (!QXWin->FileItems[0]->Visible()) return;
  // The "Hotfile" lines keep their values here: the settings save after OK
  // rewrites them from the emptied captions.
  for (int i = 6; i >= 0; --i) {
    QXWin->FileItems[i]->SetVisible(false);
    QXWin->FileItems[i]->SetCaption("");
  }
  QXWin->N17->SetVisible(false);
  // The button stays disabled until the next activation checks item 0 again. The settings file is
  // written at once instead of waiting for OK.
  ButClearRecentMenu->SetEnabled(false);
  SaveOptionBits();
}

// Key of the selected event; row 2 gives "SOUND2". With no selection ItemIndex is -1, so every
// caller checks the index first.
std::string TPrefWin::SoundKey() const { return "SOUND" + std::to_string(SoundsList->ItemIndex()); }

void TPrefWin::SoundsListClick(TComponent*) {
  // With no selection only Browse is turned off, and the path field and the other two buttons are
  // left as they are.
  if (SoundsList->ItemIndex() < 0) {
    BrowseSound->SetEnabled(false);
    return;
  }
  BrowseSound->SetEnabled(true);
  SoundPath->SetText(SettingsList->Values(SoundKey()));
  // Play and Delete are offered only when the stored value is not empty.
  const bool hasSound = !SoundPath->Text().empty();
  PlayCurrentSound->SetEnabled(hasSound);
  DisableCurrentSound->SetEnabled(hasSound);
}

void TPrefWin::BrowseSoundClick(TComponent*) {
  if (SoundsList->ItemIndex() < 0) return;
  TFileDialogOptions options;
  options.Filter = "Звуковые файлы (*.wav)|*.wav"_cp;
  // The sounds are delivered beside the program.
  options.InitialDir = ProgramDir + "Sounds";
  options.FileMustExist = true;
  TFileDialogResult chosen;
  // A cancelled dialog or an empty selection leaves both the field and the setting unchanged. When
  // files are chosen, only the first one is used.
  if (!Dialogs().OpenDialog(options, chosen) || chosen.Files.empty()) return;
  PlayCurrentSound->SetEnabled(true);
  SoundPath->SetText(chosen.Files[0]);
  SettingsList->SetValue(SoundKey(), chosen.Files[0]);
}

void TPrefWin::DisableCurrentSoundClick(TComponent*) {
  if (SoundsList->ItemIndex() < 0) return;
  PlayCurrentSound->SetEnabled(false);
  DisableCurrentSound->SetEnabled(false);
  SoundPath->SetText("");
  // An empty value stays under the key, and SoundsListClick then reads it as no sound.
  SettingsList->SetValue(SoundKey(), "");
}

// Plays whatever the field shows, which is the stored path or the one just chosen.
void TPrefWin::PlayCurrentSoundClick(TComponent*) { PlaySoundFile(SoundPath->Text()); }

void TPrefWin::OptionsHelpClick(TComponent*) { Application->HelpKeyword("IDH_DIALOG_OPTIONS"); }

void TPrefWin::ComPresetsAllClick(TComponent*) {
  // Every row takes the box's new state, so two clicks check all rows and then clear them all.
  for (int i = 0; i < ComPresets->Count(); ++i) ComPresets->SetChecked(i, ComPresetsAll->Checked());
  // Delete is enabled after any change, even one that leaves no row checked.
  ButClearPresets->SetEnabled(true);
}

void TPrefWin::ComPresetsClickCheck(TComponent*) { ButClearPresets->SetEnabled(true); }
