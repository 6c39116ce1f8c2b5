#pragma once
// The value of each article of a list as of a closing day, for the
// security-printing installation's stock reports: the unit price and
// quantity of the article's last stock voucher line on or before that day
// (an outgoing line before an incoming one, then the higher voucher number
// and line), else its opening value, with the stock on that day. The work
// runs on temporary tables of the connection; the helpers are dropped at
// the end of the run, the result table by the caller when done with it.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class TDataSet;
class TcxGridDBTableView;

namespace Virel_Cikk_Ar_Megallapito {

using TVirelCikkNapiZaroArMegallapitoProgressProc = std::function<void(const QString& aText, bool DoRefresh)>;

class TVirelCikkNapiZaroArMegallapito {
public:
    QString Bemeno_TablaNev;
    QString Bemeno_MezoNev;
    QDate KezdoDatum;
    QDate VegDatum;
    QLabel* StatuszLabel = nullptr;
    TVirelCikkNapiZaroArMegallapitoProgressProc ProgressProc;

    // A temporary input table (kod integer primary key) of the codes.
    void Bemeno_Tabla_Krealasa(const QStringList& InputCikkAzoLista);
    // The result table's name; raises "Cikk ár megállapítási hiba
    // történt." with the step and the error, the name left empty.
    void CikkEgyebArGenerator(QString& EredmenyTablaNev);

private:
    QString FLastMsg;
    void Statusz_Uzenet(const QString& Szoveg, bool Frissites);
};

// The prices of the input table's articles (or of Lista's codes, in a
// table of its own) as of Zarónap, from 1 January 2013 on.
void Napi_Zaro_Ar_Megallapitas(const QString& BemenoTabla, const QString& KulcsMezo, QLabel* StatuszLabel,
                               QString& EredmenyTabla, const QStringList* Lista,
                               const TVirelCikkNapiZaroArMegallapitoProgressProc& ProgressProc, const QDate& Zaronap);

// The thirteen display descriptors of the result.
int Eredmeny_Oszlop_Darab();
void Eredmeny_Oszlop_Leiro(int Index, QString& Nev, QString& Felirat, int& Szelesseg);
QString Eredmeny_Oszlop_Nev(int Index);
// Persistent fields of the result's columns with the captions, hidden
// where the width is -1; nothing when the data set has them already.
void Eredmeny_Mezok_Beallitasa(TDataSet* Query, const QString& EredmenyTabla);
void Eredmeny_Oszlopok_Gridbe(TcxGridDBTableView* View);
// The result table dropped once its caller is done with it.
void Eredmeny_Tabla_Torlese(const QString& EredmenyTabla);

}  // namespace Virel_Cikk_Ar_Megallapito
