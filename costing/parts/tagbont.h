#pragma once
// The part split offer ("Tag megbontása"): when a part's pages do not fill
// its imposition evenly, the remainder can go to a copy of the part with
// its own pages, in one transaction with the cost lines and the old part.

#include "framework/tervixformdevexunit.h"
#include "ui_tagbont.h"

#include <QString>

#include <memory>

class QPlainTextEdit;
class QRadioButton;
class TDataSet;
class TTervixQuery;

namespace TagBont {

// The ways to split, in the order of the dialog's choices.
enum TBontas { bValtozatlan = 0, bSW = 1, bSajatForma = 2, bFelMeret = 3 };

// The pages of one product on the sheet (half the pages per sheet with
// dupla) and the remainder of the part's pages on them.
int TermekOldal(int Maxoldal, bool Dupla);
int Maradek(int Oldal, int Maxoldal, bool Dupla);

// What the dialog offers for a remainder.
struct TAjanlat {
    int Maradek = 0;
    QString Memo;
    QString Valasztas[4];
    bool HarmadikLathato = true;
    bool NegyedikLathato = true;
    TBontas Elovalasztas = bSW;
};
TAjanlat Ajanlat(int Maradek, int Maxoldal, int Szin1, int Szin2, bool SW, int Techkod);

// Splits the part the query stands on (a "kod" parameter) in one
// transaction: the copy with Maradek pages and the choice's imposition, its
// cost lines, the old part less the pages. The query is left on the new
// part in edit state; the new part's code is returned.
int Bontas(TTervixQuery* Tag, TBontas Mod, int Maradek);

// The offer from the close of an editor: true when the editor may close.
// Zero pages or pages per sheet are refused with a message (false).
bool TagBontas(TTervixQuery* Tag);

}  // namespace TagBont

class TTagBontForm : public TTervixDevExForm, public Ui::TTagBontForm {
    Q_OBJECT
public:
    explicit TTagBontForm(QObject* AOwner = nullptr);
    ~TTagBontForm() override;

    void Beallitas(const TagBont::TAjanlat& A);
    TagBont::TBontas Valasztas() const;
};
