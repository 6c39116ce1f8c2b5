#pragma once
// The size and imposition buttons every part editor shares: "Szabványos
// méretek" (the standard sheet-size picker writes the part's size) and
// "Kilövés:" (the imposition view of the part for its calculation). Both
// leave the part row in edit state for the editor's own save.

#include <QString>

class QWidget;
class TDataSet;

namespace TagSzerkeszto {
class TTagSzerkesztoAlap;
}

namespace TagKiloves {

// The standard sheet-size picker; the chosen size goes into the columns X
// and Y of the part row and Fokusz (when given) takes the focus. False
// when the picker was cancelled or there is no part row.
bool SzabvanyMeret(TDataSet* Tag, QWidget* Fokusz = nullptr, const QString& X = QStringLiteral("meretx"),
                   const QString& Y = QStringLiteral("merety"));
bool SzabvanyMeret(TagSzerkeszto::TTagSzerkesztoAlap& P, QWidget* Fokusz = nullptr);

// The imposition view of the part for the calculation row Munka; the
// choice is written into the part row (not posted). True when the part
// row was changed.
bool KilovesNezet(TDataSet* Munka, TDataSet* Tag);
bool KilovesNezet(TagSzerkeszto::TTagSzerkesztoAlap& P);

}  // namespace TagKiloves
