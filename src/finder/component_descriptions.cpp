/*
 * Builds translated code-to-text tables for sign components. Static rows pair a code string with
 * an English source text marked by QT_TRANSLATE_NOOP, so the translation tools collect them while
 * the array keeps the untranslated text. appendTranslated translates each row in the
 * "ComponentDescriptions" context at call time and appends it to a CodeTexts. CodeTexts keeps rows
 * in insertion order alongside a hash from code to row position. symbol_dict and symbol_group_dict
 * build a fresh table on every call, so the texts follow whatever translator is installed at that
 * moment.
 */
#include "finder/component_descriptions.h"

#include <QCoreApplication>

namespace {

// One row of a source table: a code and its source text, both as string literals with static
// lifetime.
struct SourceRow
{
    // Written in lower case without a prefix. Lookups compare whole strings exactly, so "10A"
    // would not find the row "10a".
    const char *code;
    // The untranslated English text, which also serves as the translation key. QT_TRANSLATE_NOOP
    // only marks it and leaves the pointer as it is.
    const char *text;
};

// The handshapes, one per value from 0x100 to 0x204. Each name gives the
// fingers that shape the hand (index to baby finger, then thumb) or the shape
// of the whole hand, then what is done to them (Bent, Hinge, Raised Knuckle,
// Cup, Unit, Cross, Spread, Split, Heel, Open, Down, Up), then the shape the
// other fingers make ("on Circle", "on Fist Thumb Under"); a detail of the
// thumb or of a second finger follows a comma.
const SourceRow kHandshapes[] = {
    {"100", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index")},
    {"101", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index on Circle")},
    {"102", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index on Cup")},
    {"103", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index on Oval")},
    {"104", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index on Hinge")},
    {"105", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index on Angle")},
    {"106", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Bent")},
    {"107", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Bent on Cup")},
    {"108", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Bent on Fist Thumb Under")},
    {"109", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Raised Knuckle")},
    {"10a", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Cup")},
    {"10b", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Hinge")},
    {"10c", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Hinge on Fist Thumb Under")},
    {"10d", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Raised Knuckle on Fist Thumb Under")},
    {"10e", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle")},
    {"10f", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Raised Knuckles")},
    {"110", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Bent")},
    {"111", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Unit")},
    {"112", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Unit Bent")},
    {"113", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Cross")},
    {"114", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Cross Bent")},
    {"115", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Spread")},
    {"116", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Spread Bent")},
    {"117", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Spread Raised Knuckles")},
    {"118", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Hinge")},
    {"119", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Hinge Spread")},
    {"11a", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Up, Middle Hinge")},
    {"11b", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Hinge, Middle Up")},
    {"11c", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle on Circle")},
    {"11d", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Unit on Fist Thumb Under")},
    {"11e", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb")},
    {"11f", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Bent")},
    {"120", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Unit")},
    {"121", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Spread")},
    {"122", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Hinge")},
    {"123", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Hinge Spread, Thumb Side")},
    {"124", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Cross")},
    {"125", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Cup")},
    {"126", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Split")},
    {"127", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Open")},
    {"128", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Raised Knuckles")},
    {"129", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Unit Bent")},
    {"12a", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Spread Bent")},
    {"12b", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Hinge Open")},
    {"12c", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Cross Bent")},
    {"12d", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Down")},
    {"12e", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Up")},
    {"12f", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Heel")},
    {"130", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Unit, Thumb Side")},
    {"131", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Spread, Thumb Side")},
    {"132", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Bent, Thumb Side")},
    {"133", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Cross, Thumb Side")},
    {"134", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Unit, Thumb Forward")},
    {"135", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Spread, Thumb Forward")},
    {"136", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Hinge, Thumb Forward")},
    {"137", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Bent, Thumb Forward")},
    {"138", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Unit, Thumb Under")},
    {"139", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Spread, Thumb Under")},
    {"13a", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Hinge, Thumb Under")},
    {"13b", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Cross, Thumb Under")},
    {"13c", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Up, Middle Hinge, Thumb Side")},
    {"13d", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Hinge, Middle Up, Thumb Side")},
    {"13e", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Curve")},
    {"13f", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Curve Open")},
    {"140", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb Curve, Thumb Inside")},
    {"141", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb on Circle")},
    {"142", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb on Cup")},
    {"143", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb on Oval")},
    {"144", QT_TRANSLATE_NOOP("ComponentDescriptions", "Four Fingers")},
    {"145", QT_TRANSLATE_NOOP("ComponentDescriptions", "Four Fingers Bent")},
    {"146", QT_TRANSLATE_NOOP("ComponentDescriptions", "Four Fingers Hinge")},
    {"147", QT_TRANSLATE_NOOP("ComponentDescriptions", "Four Fingers Spread")},
    {"148", QT_TRANSLATE_NOOP("ComponentDescriptions", "Four Fingers Spread Bent")},
    {"149", QT_TRANSLATE_NOOP("ComponentDescriptions", "Four Fingers Raised Knuckles")},
    {"14a", QT_TRANSLATE_NOOP("ComponentDescriptions", "Four Fingers Cup")},
    {"14b", QT_TRANSLATE_NOOP("ComponentDescriptions", "Four Fingers Hinge Spread")},
    {"14c", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Spread")},
    {"14d", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Spread Bent")},
    {"14e", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Spread Raised Knuckles")},
    {"14f", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Spread Hinge")},
    {"150", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Spread Cup")},
    {"151", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Spread, Thumb Forward")},
    {"152", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Spread, Thumb Under")},
    {"153", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Spread Heel")},
    {"154", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Spread Hinge Open")},
    {"155", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Spread Hinge, Thumb Side")},
    {"156", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Cross")},
    {"157", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Cross Bent")},
    {"158", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Split")},
    {"159", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Split Bent")},
    {"15a", QT_TRANSLATE_NOOP("ComponentDescriptions", "Flat")},
    {"15b", QT_TRANSLATE_NOOP("ComponentDescriptions", "Flat, Between Palm Facings")},
    {"15c", QT_TRANSLATE_NOOP("ComponentDescriptions", "Flat Bent")},
    {"15d", QT_TRANSLATE_NOOP("ComponentDescriptions", "Flat Heel")},
    {"15e", QT_TRANSLATE_NOOP("ComponentDescriptions", "Flat Hinge")},
    {"15f", QT_TRANSLATE_NOOP("ComponentDescriptions", "Flat Hinge Open")},
    {"160", QT_TRANSLATE_NOOP("ComponentDescriptions", "Flat Raised Knuckles")},
    {"161", QT_TRANSLATE_NOOP("ComponentDescriptions", "Flat, Thumb Side")},
    {"162", QT_TRANSLATE_NOOP("ComponentDescriptions", "Flat, Thumb Forward")},
    {"163", QT_TRANSLATE_NOOP("ComponentDescriptions", "Flat, Thumb Under")},
    {"164", QT_TRANSLATE_NOOP("ComponentDescriptions", "Flat Cup")},
    {"165", QT_TRANSLATE_NOOP("ComponentDescriptions", "Flat Cup Open")},
    {"166", QT_TRANSLATE_NOOP("ComponentDescriptions", "Claw")},
    {"167", QT_TRANSLATE_NOOP("ComponentDescriptions", "Claw Spread")},
    {"168", QT_TRANSLATE_NOOP("ComponentDescriptions", "Claw, Thumb Side")},
    {"169", QT_TRANSLATE_NOOP("ComponentDescriptions", "Claw Open")},
    {"16a", QT_TRANSLATE_NOOP("ComponentDescriptions", "Hook Curlicue")},
    {"16b", QT_TRANSLATE_NOOP("ComponentDescriptions", "Hook")},
    {"16c", QT_TRANSLATE_NOOP("ComponentDescriptions", "Hook Spread")},
    {"16d", QT_TRANSLATE_NOOP("ComponentDescriptions", "Hook, Thumb Side")},
    {"16e", QT_TRANSLATE_NOOP("ComponentDescriptions", "Cup")},
    {"16f", QT_TRANSLATE_NOOP("ComponentDescriptions", "Cup Open")},
    {"170", QT_TRANSLATE_NOOP("ComponentDescriptions", "Cup Spread")},
    {"171", QT_TRANSLATE_NOOP("ComponentDescriptions", "Cup, Thumb Side")},
    {"172", QT_TRANSLATE_NOOP("ComponentDescriptions", "Curlicue")},
    {"173", QT_TRANSLATE_NOOP("ComponentDescriptions", "Curlicue Open")},
    {"174", QT_TRANSLATE_NOOP("ComponentDescriptions", "Circle")},
    {"175", QT_TRANSLATE_NOOP("ComponentDescriptions", "Circle Open")},
    {"176", QT_TRANSLATE_NOOP("ComponentDescriptions", "Circle Spread")},
    {"177", QT_TRANSLATE_NOOP("ComponentDescriptions", "Oval")},
    {"178", QT_TRANSLATE_NOOP("ComponentDescriptions", "Oval Open")},
    {"179", QT_TRANSLATE_NOOP("ComponentDescriptions", "Oval Spread")},
    {"17a", QT_TRANSLATE_NOOP("ComponentDescriptions", "Hinge")},
    {"17b", QT_TRANSLATE_NOOP("ComponentDescriptions", "Hinge Open")},
    {"17c", QT_TRANSLATE_NOOP("ComponentDescriptions", "Hinge Spread")},
    {"17d", QT_TRANSLATE_NOOP("ComponentDescriptions", "Hinge, Thumb Side")},
    {"17e", QT_TRANSLATE_NOOP("ComponentDescriptions", "Angle")},
    {"17f", QT_TRANSLATE_NOOP("ComponentDescriptions", "Angle Open")},
    {"180", QT_TRANSLATE_NOOP("ComponentDescriptions", "Angle Spread")},
    {"181", QT_TRANSLATE_NOOP("ComponentDescriptions", "Angle, Thumb Side")},
    {"182", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Unit")},
    {"183", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Unit Bent")},
    {"184", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Down")},
    {"185", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers Up")},
    {"186", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Ring")},
    {"187", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Ring Bent")},
    {"188", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Ring Hinge")},
    {"189", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Ring Spread")},
    {"18a", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Ring Unit")},
    {"18b", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Ring Raised Knuckles")},
    {"18c", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Ring Cup")},
    {"18d", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Ring Spread Bent")},
    {"18e", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Ring Spread Hinge")},
    {"18f", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Ring, Thumb Side")},
    {"190", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Ring Thumb")},
    {"191", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Ring Thumb Spread")},
    {"192", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Ring Thumb Hinge")},
    {"193", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Ring Thumb Bent")},
    {"194", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Ring on Circle")},
    {"195", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Ring on Cup")},
    {"196", QT_TRANSLATE_NOOP("ComponentDescriptions", "Baby")},
    {"197", QT_TRANSLATE_NOOP("ComponentDescriptions", "Baby Bent")},
    {"198", QT_TRANSLATE_NOOP("ComponentDescriptions", "Baby Hinge")},
    {"199", QT_TRANSLATE_NOOP("ComponentDescriptions", "Baby Raised Knuckle")},
    {"19a", QT_TRANSLATE_NOOP("ComponentDescriptions", "Baby Up")},
    {"19b", QT_TRANSLATE_NOOP("ComponentDescriptions", "Baby Down")},
    {"19c", QT_TRANSLATE_NOOP("ComponentDescriptions", "Baby Thumb")},
    {"19d", QT_TRANSLATE_NOOP("ComponentDescriptions", "Baby Thumb Spread")},
    {"19e", QT_TRANSLATE_NOOP("ComponentDescriptions", "Baby Thumb Bent")},
    {"19f", QT_TRANSLATE_NOOP("ComponentDescriptions", "Baby Thumb Hinge")},
    {"1a0", QT_TRANSLATE_NOOP("ComponentDescriptions", "Baby on Circle")},
    {"1a1", QT_TRANSLATE_NOOP("ComponentDescriptions", "Baby on Cup")},
    {"1a2", QT_TRANSLATE_NOOP("ComponentDescriptions", "Baby on Fist Thumb Under")},
    {"1a3", QT_TRANSLATE_NOOP("ComponentDescriptions", "Baby Bent on Fist Thumb Under")},
    {"1a4", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Baby")},
    {"1a5", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Baby Bent")},
    {"1a6", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Baby Spread")},
    {"1a7", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Baby Hinge")},
    {"1a8", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Baby Thumb")},
    {"1a9", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Baby Thumb Spread")},
    {"1aa", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Baby")},
    {"1ab", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Baby Spread")},
    {"1ac", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Baby Bent")},
    {"1ad", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Baby Hinge")},
    {"1ae", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Baby Thumb")},
    {"1af", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Baby Thumb Spread")},
    {"1b0", QT_TRANSLATE_NOOP("ComponentDescriptions", "Ring")},
    {"1b1", QT_TRANSLATE_NOOP("ComponentDescriptions", "Ring Bent")},
    {"1b2", QT_TRANSLATE_NOOP("ComponentDescriptions", "Ring Hinge")},
    {"1b3", QT_TRANSLATE_NOOP("ComponentDescriptions", "Ring Raised Knuckle")},
    {"1b4", QT_TRANSLATE_NOOP("ComponentDescriptions", "Ring Thumb")},
    {"1b5", QT_TRANSLATE_NOOP("ComponentDescriptions", "Ring Thumb Spread")},
    {"1b6", QT_TRANSLATE_NOOP("ComponentDescriptions", "Ring Baby")},
    {"1b7", QT_TRANSLATE_NOOP("ComponentDescriptions", "Ring Baby Spread")},
    {"1b8", QT_TRANSLATE_NOOP("ComponentDescriptions", "Ring Baby Thumb")},
    {"1b9", QT_TRANSLATE_NOOP("ComponentDescriptions", "Ring on Fist Thumb Under")},
    {"1ba", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Ring Baby")},
    {"1bb", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Ring Baby Spread")},
    {"1bc", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Ring Baby Bent")},
    {"1bd", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Ring Baby Thumb")},
    {"1be", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Ring Baby Thumb Spread")},
    {"1bf", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle")},
    {"1c0", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Bent")},
    {"1c1", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Hinge")},
    {"1c2", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Raised Knuckle")},
    {"1c3", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Cup")},
    {"1c4", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Thumb")},
    {"1c5", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Thumb Spread")},
    {"1c6", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Thumb Hinge")},
    {"1c7", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Ring")},
    {"1c8", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Ring Spread")},
    {"1c9", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Ring Thumb")},
    {"1ca", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Baby")},
    {"1cb", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle on Circle")},
    {"1cc", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle on Fist Thumb Under")},
    {"1cd", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Ring Baby")},
    {"1ce", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Ring Baby Spread")},
    {"1cf", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Ring Baby Bent")},
    {"1d0", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Ring Baby Hinge")},
    {"1d1", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Ring Baby on Circle")},
    {"1d2", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Ring Baby on Oval")},
    {"1d3", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Ring Baby on Hinge")},
    {"1d4", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Ring Baby on Angle")},
    {"1d5", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb")},
    {"1d6", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Spread")},
    {"1d7", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Bent")},
    {"1d8", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Unit")},
    {"1d9", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Cross")},
    {"1da", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Open")},
    {"1db", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Hinge")},
    {"1dc", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Hinge, Thumb Side")},
    {"1dd", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Hinge, Thumb Forward")},
    {"1de", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Hinge Open, Thumb Side")},
    {"1df", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Hinge")},
    {"1e0", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Hinge Open")},
    {"1e1", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Raised Knuckle")},
    {"1e2", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Cup")},
    {"1e3", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Cup Open")},
    {"1e4", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Curve")},
    {"1e5", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Curve Open")},
    {"1e6", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Curve, Thumb Inside")},
    {"1e7", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Curve on Circle")},
    {"1e8", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Curve on Cup")},
    {"1e9", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Curve, Thumb Inside on Claw")},
    {"1ea", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Circle")},
    {"1eb", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Circle Open")},
    {"1ec", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Circle, Thumb Inside")},
    {"1ed", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Oval")},
    {"1ee", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Oval Open")},
    {"1ef", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Angle")},
    {"1f0", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Angle Open")},
    {"1f1", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Heel")},
    {"1f2", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Down")},
    {"1f3", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb Up")},
    {"1f4", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb on Fist Thumb Under")},
    {"1f5", QT_TRANSLATE_NOOP("ComponentDescriptions", "Thumb")},
    {"1f6", QT_TRANSLATE_NOOP("ComponentDescriptions", "Thumb Bent")},
    {"1f7", QT_TRANSLATE_NOOP("ComponentDescriptions", "Thumb Hinge")},
    {"1f8", QT_TRANSLATE_NOOP("ComponentDescriptions", "Thumb Raised Knuckle")},
    {"1f9", QT_TRANSLATE_NOOP("ComponentDescriptions", "Thumb Up")},
    {"1fa", QT_TRANSLATE_NOOP("ComponentDescriptions", "Thumb Down")},
    {"1fb", QT_TRANSLATE_NOOP("ComponentDescriptions", "Thumb Forward")},
    {"1fc", QT_TRANSLATE_NOOP("ComponentDescriptions", "Thumb Side")},
    {"1fd", QT_TRANSLATE_NOOP("ComponentDescriptions", "Thumb Under")},
    {"1fe", QT_TRANSLATE_NOOP("ComponentDescriptions", "Thumb Cross")},
    {"1ff", QT_TRANSLATE_NOOP("ComponentDescriptions", "Thumb Between Index Middle")},
    {"200", QT_TRANSLATE_NOOP("ComponentDescriptions", "Thumb on Circle")},
    {"201", QT_TRANSLATE_NOOP("ComponentDescriptions", "Fist, Thumb Side")},
    {"202", QT_TRANSLATE_NOOP("ComponentDescriptions", "Fist, Thumb Forward")},
    {"203", QT_TRANSLATE_NOOP("ComponentDescriptions", "Fist")},
    {"204", QT_TRANSLATE_NOOP("ComponentDescriptions", "Fist Heel")},
};

// Face and head actions, codes of no category with a description, sign
// types, movement and contact, in code order. Codes kept only for existing
// dictionaries say so.
const SourceRow kOtherComponents[] = {
    {"214", QT_TRANSLATE_NOOP("ComponentDescriptions", "Surface Symbols")},
    {"215", QT_TRANSLATE_NOOP("ComponentDescriptions", "Surface Between")},
    {"2ff", QT_TRANSLATE_NOOP("ComponentDescriptions", "Whole head movement")},
    {"30a", QT_TRANSLATE_NOOP("ComponentDescriptions", "Forehead & eyebrow movement")},
    {"314", QT_TRANSLATE_NOOP("ComponentDescriptions", "Eye movement")},
    {"32a", QT_TRANSLATE_NOOP("ComponentDescriptions", "Cheek movement")},
    {"331", QT_TRANSLATE_NOOP("ComponentDescriptions", "Nose movement")},
    {"335", QT_TRANSLATE_NOOP("ComponentDescriptions", "Mouth movement")},
    {"368", QT_TRANSLATE_NOOP("ComponentDescriptions", "Chin movement")},
    {"370", QT_TRANSLATE_NOOP("ComponentDescriptions", "Other non-manual movement")},
    {"1000", QT_TRANSLATE_NOOP("ComponentDescriptions", "No hands")},
    {"1001", QT_TRANSLATE_NOOP("ComponentDescriptions", "1-handed")},
    {"1002", QT_TRANSLATE_NOOP("ComponentDescriptions", "2-handed: Only strong hand moves")},
    {"1003", QT_TRANSLATE_NOOP("ComponentDescriptions", "2-handed: Both move")},
    {"1004", QT_TRANSLATE_NOOP("ComponentDescriptions", "2-handed: Both move touching as one unit")},
    {"1005", QT_TRANSLATE_NOOP("ComponentDescriptions", "Fingerspelled (mostly lexicalized)")},
    {"1010", QT_TRANSLATE_NOOP("ComponentDescriptions", "Change handshape")},
    {"1011", QT_TRANSLATE_NOOP("ComponentDescriptions", "Change orientation")},
    {"1012", QT_TRANSLATE_NOOP("ComponentDescriptions", "Hand changes location")},
    {"1013", QT_TRANSLATE_NOOP("ComponentDescriptions", "No change (in handshape, orientation, or location)")},
    {"1021", QT_TRANSLATE_NOOP("ComponentDescriptions", "Straight")},
    {"1022", QT_TRANSLATE_NOOP("ComponentDescriptions", "Curved")},
    {"1023", QT_TRANSLATE_NOOP("ComponentDescriptions", "Circular")},
    {"1024", QT_TRANSLATE_NOOP("ComponentDescriptions", "Complex")},
    {"1025", QT_TRANSLATE_NOOP("ComponentDescriptions", "Toward body")},
    {"1026", QT_TRANSLATE_NOOP("ComponentDescriptions", "Away from body")},
    {"1027", QT_TRANSLATE_NOOP("ComponentDescriptions", "Not consistent toward/away")},
    {"1028", QT_TRANSLATE_NOOP("ComponentDescriptions", "Repetition: 1x")},
    {"1029", QT_TRANSLATE_NOOP("ComponentDescriptions", "Repetition: 2+")},
    {"102a", QT_TRANSLATE_NOOP("ComponentDescriptions", "Fast (deprecated)")},
    {"102b", QT_TRANSLATE_NOOP("ComponentDescriptions", "Slow (deprecated)")},
    {"102c", QT_TRANSLATE_NOOP("ComponentDescriptions", "Tense (deprecated)")},
    {"102d", QT_TRANSLATE_NOOP("ComponentDescriptions", "Relaxed (deprecated)")},
    {"1030", QT_TRANSLATE_NOOP("ComponentDescriptions", "Touch")},
    {"1031", QT_TRANSLATE_NOOP("ComponentDescriptions", "Grasp")},
    {"1032", QT_TRANSLATE_NOOP("ComponentDescriptions", "Strike (deprecated)")},
    {"1033", QT_TRANSLATE_NOOP("ComponentDescriptions", "Brush (deprecated)")},
    {"1034", QT_TRANSLATE_NOOP("ComponentDescriptions", "Rub (deprecated)")},
    {"1035", QT_TRANSLATE_NOOP("ComponentDescriptions", "Almost touch (near)")},
};

// The handshape groups, named by their first code.
const SourceRow kHandshapeGroupRows[] = {
    {"100", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index")},
    {"10e", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle")},
    {"11e", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Middle Thumb")},
    {"144", QT_TRANSLATE_NOOP("ComponentDescriptions", "Four Fingers")},
    {"14c", QT_TRANSLATE_NOOP("ComponentDescriptions", "Five Fingers")},
    {"186", QT_TRANSLATE_NOOP("ComponentDescriptions", "Baby Finger")},
    {"1a4", QT_TRANSLATE_NOOP("ComponentDescriptions", "Ring Finger")},
    {"1ba", QT_TRANSLATE_NOOP("ComponentDescriptions", "Middle Finger")},
    {"1cd", QT_TRANSLATE_NOOP("ComponentDescriptions", "Index Thumb")},
    {"1f5", QT_TRANSLATE_NOOP("ComponentDescriptions", "Thumb")},
};

// N is deduced from the array, so each table is appended whole and in its written order without a
// separate count.
template<qsizetype N>
void appendTranslated(CodeTexts &table, const SourceRow (&rows)[N])
{
    // The code is read as Latin-1. translate returns the source text when no translation is loaded
    // for it.
    for (const SourceRow &row : rows)
        table.append(QLatin1String(row.code), QCoreApplication::translate("ComponentDescriptions", row.text));
}

} // namespace

void CodeTexts::append(const QString &code, const QString &text)
{
    // The position is taken before the append, so it is the new row's index. A repeated code
    // overwrites the hash entry: value then returns the later row while codes still lists both.
    m_index.insert(code, m_rows.size());
    // Rows are never removed or reordered, so every stored index stays valid.
    m_rows.append({code, text});
}

QString CodeTexts::value(const QString &code) const
{
    // A hash lookup, so the cost does not grow with the number of rows.
    const auto found = m_index.constFind(code);
    // An unknown code gives a null QString.
    return found == m_index.cend() ? QString() : m_rows.at(*found).second;
}

// The codes in insertion order; for symbol_dict that means all handshape rows, then the other
// component rows.
QStringList CodeTexts::codes() const
{
    QStringList all;
    // Reserving the row count avoids regrowth, since exactly one code is appended per row.
    all.reserve(m_rows.size());
    for (const auto &row : m_rows)
        all.append(row.first);
    return all;
}

// Holds no state of its own; QObject gives it a parent and translation support.
ComponentDescriptions::ComponentDescriptions(QObject *parent)
    : QObject(parent)
{
}

CodeTexts ComponentDescriptions::symbol_dict() const
{
    CodeTexts table;
    // Handshapes are appended before the other components, and codes lists them in that order.
    appendTranslated(table, kHandshapes);
    appendTranslated(table, kOtherComponents);
    return table;
}

CodeTexts ComponentDescriptions::symbol_group_dict() const
{
    CodeTexts table;
    // Only the group rows are in this table, so a lookup needs a group's first code; any other
    // code in the group finds nothing here.
    appendTranslated(table, kHandshapeGroupRows);
    return table;
}

#include "moc_component_descriptions.cpp"
