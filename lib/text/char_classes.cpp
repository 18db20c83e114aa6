/*
 * Builds every character class, both single-byte case tables and the member texts once, in a
 * function-local static whose initialiser runs InitUtf8CaseMaps and then BuildCharClasses; C++
 * runs that initialiser only once, even when first calls come in concurrently. Every accessor goes
 * through Classes(), so whichever is called first triggers the build, and all of them return
 * references into the same object, which is never changed afterwards.
 */
#include "lib/text/char_classes.h"

#include "lib/text/utf8.h"

namespace plevorin {
namespace {

struct CharClasses {
  CharSet upperLetters, lowerLetters, letters, digits, nonLetters, separators, wordSeparators,
      fileNameChars, vowels, consonants;
  CaseTable upperTable{}, lowerTable{};
  std::string upperLettersText, lettersText, lowerLettersText, invalidFileNameText;
};

// Lists the members in ascending byte order starting from 1, so byte 0 never appears in the text
// even when the set holds it.
std::string MembersText(const CharSet& set) {
  std::string text;
  for (unsigned c = 1; c < 256; ++c) {
    if (set.Contains(static_cast<unsigned char>(c))) text += static_cast<char>(c);
  }
  return text;
}

CharClasses BuildCharClasses() {
  CharClasses cc;
  // Both tables start as the identity, so every byte outside A..Z and a..z maps to itself; the
  // loop below overwrites only the 26 letter entries of each table.
  for (unsigned c = 0; c < 256; ++c) {
    cc.upperTable[c] = static_cast<unsigned char>(c);
    cc.lowerTable[c] = static_cast<unsigned char>(c);
  }
  // The single-byte case mapping is ASCII: every byte from 1 to 255 whose lower-case form
  // differs is an upper-case letter, and its lower-case form a lower-case letter.
  for (unsigned c = 'A'; c <= 'Z'; ++c) {
    const auto upper = static_cast<unsigned char>(c);
    const auto lower = static_cast<unsigned char>(c + ('a' - 'A'));
    cc.upperLetters.Add(upper);
    cc.lowerLetters.Add(lower);
    cc.lowerTable[upper] = lower;
    cc.upperTable[lower] = upper;
  }
  // Every byte from 0x80 up is a letter, so the lead and continuation bytes of a multi-byte
  // character fall in neither Separators nor WordSeparators, and, not being vowels, they all count
  // as Consonants.
  cc.letters = cc.upperLetters | cc.lowerLetters | CharSet::Range(0x80, 0xFF);
  cc.digits = CharSet::Range('0', '9');
  cc.nonLetters = ~cc.letters;
  cc.separators = ~(cc.digits | cc.letters);
  cc.wordSeparators = cc.separators - CharSet::Of("'`");
  cc.wordSeparators.Remove(146);
  cc.vowels = CharSet::Of("AEIOUaeiou");
  cc.consonants = cc.letters - cc.vowels;

  cc.invalidFileNameText = "/\\:*?\"<>|";
  for (unsigned c = 0; c < 32; ++c) cc.invalidFileNameText += static_cast<char>(c);
  // Every byte that is neither one of those nine marks nor a control character below 32 is allowed
  // in a file name.
  cc.fileNameChars = ~CharSet::Of(cc.invalidFileNameText);

  cc.upperLettersText = MembersText(cc.upperLetters);
  cc.lettersText = MembersText(cc.letters);
  cc.lowerLettersText = MembersText(cc.lowerLetters);
  return cc;
}

const CharClasses& Classes() {
  static const CharClasses classes = [] {
    InitUtf8CaseMaps();
    return BuildCharClasses();
  }();
  return classes;
}

}  // namespace

void InitCharClasses() { (void)Classes(); }

const CharSet& UpperLetters() { return Classes().upperLetters; }
const CharSet& LowerLetters() { return Classes().lowerLetters; }
const CharSet& Letters() { return Classes().letters; }
const CharSet& Digits() { return Classes().digits; }
const CharSet& NonLetters() { return Classes().nonLetters; }
const CharSet& Separators() { return Classes().separators; }
const CharSet& WordSeparators() { return Classes().wordSeparators; }
const CharSet& FileNameChars() { return Classes().fileNameChars; }
const CharSet& Vowels() { return Classes().vowels; }
const CharSet& Consonants() { return Classes().consonants; }
const CaseTable& UpperTable() { return Classes().upperTable; }
const CaseTable& LowerTable() { return Classes().lowerTable; }
const std::string& UpperLettersText() { return Classes().upperLettersText; }
const std::string& LettersText() { return Classes().lettersText; }
const std::string& LowerLettersText() { return Classes().lowerLettersText; }
const std::string& InvalidFileNameText() { return Classes().invalidFileNameText; }

}  // namespace plevorin
