// The one table of the general fields and the one of the option strings:
// what the code looks up by position stands in its place, and the built-in
// settings carry what the tables give as built-in.
#include <gtest/gtest.h>

#include <set>

#include "ShellFixture.h"
#include "common/qx_GeneralFields.h"
#include "common/qx_SettingsKeys.h"
#include "platform/os/Resources.h"
#include "platform/text/CpLiteral.h"
#include "shell/windows/OptionLists.h"

namespace {

TStringList BuiltInLines() {
  TStringList lines;
  lines.SetText(LoadResourceBytes("EXEFILE", "INI"));
  return lines;
}

}  // namespace

TEST(GeneralFields, EachStandsAtItsNumberWithAKeyOfItsOwnAndTheBuiltInValue) {
  const TStringList builtIn = BuiltInLines();
  std::set<std::string> keys;
  for (std::size_t i = 0; i < GeneralFields.size(); ++i) {
    const TGeneralFieldSpec& spec = GeneralFields[i];
    SCOPED_TRACE(spec.Key);
    EXPECT_EQ(static_cast<std::size_t>(spec.Field), i);
    EXPECT_TRUE(keys.insert(spec.Key).second);
    if (InSettings(spec)) {
      EXPECT_GE(builtIn.IndexOfName(spec.Key), 0);
      EXPECT_EQ(builtIn.Values(spec.Key), spec.Default);
    }
  }
  // The tool files name the five stages once each.
  std::set<int> tools;
  for (const TGeneralFieldSpec& spec : GeneralFields)
    if (spec.Kind == TGeneralFieldKind::ToolFile && spec.Tool != 0) tools.insert(spec.Tool);
  EXPECT_EQ(tools, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(OptionLists, EveryOptionNumberHasOneCaptionInItsPlace) {
  for (const TOptionList& list : OptionLists()) {
    SCOPED_TRACE(list.Key);
    ASSERT_EQ(list.Items.size(), static_cast<std::size_t>(list.End - 1));
    std::set<std::string> captions;
    for (std::size_t i = 0; i < list.Items.size(); ++i) {
      EXPECT_EQ(list.Items[i].Position, static_cast<int>(i) + 1);
      EXPECT_TRUE(captions.insert(list.Items[i].Caption).second) << i;
    }
  }
  // The captions the readers' options mean.
  const struct {
    const std::string& Key;
    int Position;
    std::string Caption;
  } cases[] = {
      {SettingsKey::General, GeneralOption::ShowSplash,
       "Показывать Splash-заставку при запуске программы"_cp},
      {SettingsKey::General, GeneralOption::AgentAutostart, "Загружать агент вместе с  Windows"_cp},
      {SettingsKey::General, GeneralOption::KeepPathsOnPresetLoad,
       "Не загружать пути к дровану, имена exe-файлов компиляторов и Half-life из настройки "
       "компиляции при её открытии"_cp},
      {SettingsKey::General, GeneralOption::OpenLastPreset,
       "Загружать последнюю настройку компиляции при запуске программы"_cp},
      {SettingsKey::Confirm, ConfirmOption::AskOnCompileStart, "Запуск компиляции"_cp},
      {SettingsKey::Confirm, ConfirmOption::ShowMessagesOnCritical,
       "Выводить на экран окно сообщений автоматически при возникновении критических ошибок"_cp},
      {SettingsKey::Confirm, ConfirmOption::ShowToolConsoles,
       "Выводить на экран окно MS DOS для выдачи информации о ходе компиляции карты дрованом"_cp},
      {SettingsKey::Confirm, ConfirmOption::ShowStartupTips,
       "Выводить при запуске программы окно рекомендаций пользователю"_cp},
      {SettingsKey::Interface, InterfaceOption::HorizontalScrollBar,
       "Отображать горизонтальную полосу скролинга окна"_cp},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OptionListOf(c.Key).Items.at(c.Position - 1).Caption, c.Caption)
        << c.Key << " " << c.Position;
}

// The built-in strings are one character per option up to the first one
// they leave out.
TEST(OptionLists, TheBuiltInSettingsCarryTheBuiltInValues) {
  const TStringList builtIn = BuiltInLines();
  for (const TOptionList& list : OptionLists()) {
    SCOPED_TRACE(list.Key);
    std::string defaults;
    for (const TOptionItem& item : list.Items) {
      if (item.Default == 0) break;
      defaults += item.Default;
    }
    EXPECT_EQ(builtIn.Values(list.Key), defaults);
  }
  EXPECT_EQ(builtIn.Values(SettingsKey::Confirm), "100111");
}

// Each string's list in the window is the one its key names.
TEST_F(ShellTest, TheOptionsWindowShowsEachStringInItsOwnList) {
  for (const TOptionList& list : OptionLists()) {
    SCOPED_TRACE(list.Key);
    const TCheckListBox* shown = prefWin->*(list.List);
    ASSERT_EQ(shown->Count(), static_cast<int>(list.Items.size()));
    for (int i = 0; i < shown->Count(); ++i) EXPECT_EQ(shown->Items()[i], list.Items[i].Caption);
  }
}
