#pragma once
// HTML form letters: whether the feature is on, the product-ready letter's
// settings and the log row of every generated letter.

#include <QString>

class TTervix_Zarolas_Objektum;

// One log entry.
struct THTML_Formalevel_Parameterek {
    int Tipus_Kod = 0;
    int Partner_Kod = 0;
    QString Cimzett_Ceg;
    QString Cimzett_Nev;
    QString Cimzett_Email;
    QString Targy;
    QString Tartalom;
    QString Parameterek;
    bool Kikuldve = false;
    QString Hibauzenet;
};

// Settings of the product-ready letter.
struct TTermeke_Elkeszult_Parameterek {
    QString Targy;
};

namespace HTMLFormalevel {

bool IsHTMLFormalevelBekapcsolva();
// Database errors pass to the caller.
void FormalevelNaplozas(const THTML_Formalevel_Parameterek& Params);
void TermekeElkeszultParameterekBetoltese(TTermeke_Elkeszult_Parameterek& Params);

}  // namespace HTMLFormalevel

// The program-wide lock object; the argument is not used.
TTervix_Zarolas_Objektum* ZarolasObjektum(void* Unused = nullptr);
