// The main window's colour scheme as the user's settings keep it: the text value "colorscheme" of
// the settings key, naming one of the schemes' commands.
#pragma once

class ColorSchemeSetting {
public:
    // "darkgray" and "gray", compared exactly, give their schemes; a value that is missing or
    // names no scheme gives white and is written back as "white".
    static int ReadStored();
    // Any other command is taken as white; writes the scheme's name and answers the scheme.
    static int Store(int command);
    static const wchar_t* NameOf(int command);
    // The command itself when it is a scheme's, else white.
    static int Clamped(int command);
};
