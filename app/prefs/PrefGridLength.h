// A grid distance of the Units and grid page: stored in points, shown in the default unit.
// A distance the user has not typed keeps its stored points exactly, through any number of
// unit changes, so showing it in another unit never makes a change of its own.
#pragma once

class PrefGridLength {
public:
    void Load(double points, int unit);
    // The value in the current unit.
    double Shown() const { return m_shown; }
    // The user typed this value in the current unit.
    void Edit(double shown);
    void ChangeUnit(int unit);
    // What Apply stores.
    double Points() const { return m_points; }

private:
    double m_points = 0;
    double m_shown = 0;
    int m_unit = 0;
};
