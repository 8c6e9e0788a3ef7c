/*
 * Builds the CP1251 text shown to the user when the message folder is refused: a reason and a
 * remedy chosen by the fault, placed after the folder's quoted name. Native names are converted
 * one UTF-8 sequence at a time, so a name the code page cannot fully hold still appears, with its
 * unconvertible bytes written as %XX.
 */
#include "platform/os/MessageFolderRefusal.h"

#include <cstdio>

#include "platform/os/SysError.h"
#include "platform/text/Cp1251.h"
#include "platform/text/CpLiteral.h"

namespace {

// A native name in CP1251; a character the code page cannot hold is shown
// by its bytes (%XX), so the user still sees which file is meant.
std::string Displayable(const std::string& native) {
  std::string out;
  for (std::size_t i = 0; i < native.size();) {
    const unsigned char lead = static_cast<unsigned char>(native[i]);
    // The length comes from the lead byte alone: 0xD0 gives 2 and 0xE2 gives 3, while a stray
    // continuation byte (0x80 to 0xBF) counts as 1.
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC0 ? 2
                                        : 1;
    // A sequence cut off by the end of the string is taken one byte at a time, so the substring
    // never reaches past the end.
    if (i + length > native.size()) length = 1;
    std::string converted;
    if (TryUtf8ToCp1251(std::string_view(native).substr(i, length), converted)) {
      out += converted;
    } else {
      for (std::size_t k = i; k < i + length; ++k) {
        char hex[4];
        // Each byte of an unconvertible sequence gets its own escape, for example 0xF0 becomes
        // %F0.
        std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(native[k]));
        out += hex;
      }
    }
    i += length;
  }
  return out;
}

std::string Quoted(const std::string& native) { return "\"" + Displayable(native) + "\""; }

}  // namespace

std::string MessageFolderRefusalText(const TFolderRefusal& refusal) {
  // This remedy is shared by the two faults the user mends by taking ownership and setting mode
  // 0700.
  const std::string ownAndPrivate =
      "Удалите её либо сделайте себя её владельцем и установите права доступа 0700."_cp;
  std::string why, remedy;
  switch (refusal.Fault) {
    case TFolderFault::Unusable:
      why = "её невозможно создать или прочитать ("_cp + SysErrorMessage(refusal.Error) + ")";
      remedy = "Создайте её сами с правами доступа 0700."_cp;
      break;
    case TFolderFault::SymbolicLink:
      why = "это символическая ссылка"_cp;
      remedy = "Удалите эту ссылку."_cp;
      break;
    case TFolderFault::NotAFolder:
      why = "это не папка"_cp;
      remedy = "Удалите этот файл или переименуйте его."_cp;
      break;
    case TFolderFault::ForeignOwner:
      why = "она принадлежит другому пользователю"_cp;
      remedy = ownAndPrivate + " Для чужой папки нужны права администратора."_cp;
      break;
    case TFolderFault::WrongMode: {
      char mode[8];
      std::snprintf(mode, sizeof mode, "%04o", refusal.Mode);
      why = "права доступа к ней "_cp + mode + " вместо 0700"_cp;
      remedy = ownAndPrivate;
      break;
    }
    case TFolderFault::LockNotRegular:
      why = "файл блокировки "_cp + Quoted(refusal.Entry) + " в ней не является обычным файлом"_cp;
      remedy = "Удалите этот файл."_cp;
      break;
  }
  return "Папка сообщений "_cp + Quoted(refusal.Folder) + " отклонена: "_cp + why + ". " + remedy;
}
