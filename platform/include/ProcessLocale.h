// The process's locale as the program runs in it: the character type (LC_CTYPE) follows the user's
// locale, so the toolkit converts text in the user's character set (the plain-text clipboard, input
// methods, file names); every other category stays "C", so numbers read and write with "." and
// nothing else of the C library changes with the user. A UTF-8 locale the system has not generated
// (de_DE.UTF-8 on a system without German) still gives a UTF-8 character type.
// Called first in main, before any other thread runs.
#pragma once

namespace vx {

class ProcessLocale {
public:
    static void FollowUserCharacterType();
};

}  // namespace vx
