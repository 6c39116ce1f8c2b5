#pragma once
// What the job-bag editor shows by installation, switches, edition and the
// user's rights: one decision per named item, computed from the policy
// object and applied to the editor's surface.

#include <QList>
#include <QString>

class TNyomdaProfil;
class TTaskaForm;

namespace TaskaProfil {

// The rights the editor's items follow.
struct TJogok {
    bool Modositas = false;      // 6
    bool Torles = false;         // 18
    bool CrmUj = false;          // 34
    bool CrmLista = false;       // 35
    bool Szallitas = false;      // 74
    bool Lezaras = false;        // 85
    bool Visszamondas = false;   // 1724 or 1725
    static TJogok Aktualis();
};

// The installation's settings beside its code.
struct TKornyezet {
    bool Folyamat = false;         // switch 2
    bool TekercsUtomunka = false;  // switch 38
    bool TekercsTechnologia = false;
    bool IvesTechnologia = false;
    bool Lemezkezeles = false;     // switch 6 or 22
    bool FlexoProgram = false;
    bool KliseProgram = false;
    bool HeidiFeladas = false;     // option adm.heidiautofeladas
    bool MeretZ = false;
    static TKornyezet Aktualis();
};

struct TTetel {
    QString Nev;
    bool Lathato = true;
    bool Engedelyezett = true;
    QString Felirat;   // empty: unchanged
};

QList<TTetel> Tetelek(const TNyomdaProfil& P, const TKornyezet& K, const TJogok& J);
// The decision of one item; an item with no rule is visible and enabled.
TTetel Tetel(const QList<TTetel>& Lista, const QString& Nev);
void TeteleketBeallit(TTaskaForm* Form, const TNyomdaProfil& P, const TKornyezet& K, const TJogok& J);

}  // namespace TaskaProfil
