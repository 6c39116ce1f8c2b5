#pragma once
// The plate dialog of a plate-making job bag ("Klisé "): the plate's sleeve,
// bars, polymer, adhesive and packaging.

#include "framework/tervixformdevexunit.h"
#include "ui_ujklise.h"

#include <functional>
#include <memory>

class TDataSource;
class TTervixQuery;

namespace UjKlise {

// A new plate of the job bag (Kod -1, then its new code) with the press's
// distortion, or the plate Kod; true on OK.
bool KliseSzerkesztes(int& Kod, int Taska, double Torzitas);
// The active plate materials of a type (100 polymer, 101 sleeve, 102 bar,
// 103 adhesive) as kod, nev.
TTervixQuery* AnyagLista(QObject* Owner, int Tipus);

}  // namespace UjKlise

class TUjKliseForm : public TTervixDevExForm, public Ui::TUjKliseForm {
    Q_OBJECT
public:
    explicit TUjKliseForm(QObject* AOwner = nullptr);
    ~TUjKliseForm() override;

    TTervixQuery* Klise;
    TDataSource* dsKlise;
    void ListakNyitas();

private:
    QList<TTervixQuery*> FListak;
};
