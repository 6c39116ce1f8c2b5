#pragma once
// The nonconformity sheet ("Eltérésleíró Lap") of one nonconformity record:
// the standard layout and the longer layout of the installation-1 family,
// one body that the second extends with its sections of responsible
// persons, short- and long-term measures.

#include "framework/tervixformdevexunit.h"

#include <QString>

class TDataSet;
class TQRBand;
class TQRSubDetail;
class TQuickRep;
class TTervixQuery;

class TRIsoTetelForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TRIsoTetelForm(QObject* AOwner = nullptr);
    ~TRIsoTetelForm() override;

    TQuickRep* QuickRep1;
    TTervixQuery *IsoTetelSQL, *AlTetelSQL, *FelelosSQL;
    // Bands the rights and the installation switch.
    TQRBand *QRChildBand6, *GroupHeaderBand1, *GroupHeaderBand2, *QRBand4, *GroupFooterBand1, *VirelBand;
    TQRSubDetail *QRSubDetail1, *QRSubDetail2;
    // The installation-1 layout's queries and lists (nullptr in the standard one).
    TTervixQuery *q_Felelos = nullptr, *q_isoint = nullptr, *q_szotar = nullptr;
    TQRSubDetail *qrs_felelos = nullptr, *qrs_intezkedes = nullptr;
    // Kept for the callers; the printed content is the same either way.
    bool FArakkal = false;

    // Sets kod of the queries and reopens them; Bezaras closes them.
    void Megnyitas(int Kod);
    void Bezaras();

    // The name of a dictionary code; blank when there is none.
    QString SzotarNev(int Kod);
    // A measure's text: its memo and, when there are costs, a blank line,
    // "Költségek:" and the costs, the whole trimmed.
    static QString IntezkedesSzoveg(const QString& Memo, const QString& Ktg);

protected:
    TRIsoTetelForm(QObject* AOwner, bool Tolvenk);
    const bool FTolvenk;

private:
    void Felepites();
    TQRBand* TolvenkSzakaszok();
    void StandardSorok(TQRBand* Utan);
};

class TRIsoTetelForm_Tolvenk : public TRIsoTetelForm {
    Q_OBJECT
public:
    explicit TRIsoTetelForm_Tolvenk(QObject* AOwner = nullptr);
    ~TRIsoTetelForm_Tolvenk() override;
};

namespace RIsoTetel {

// The sheet of the record Kod in the layout of the installation, previewed.
void IsoTetelNyomtatas(int Kod, bool Arakkal);
void IsoTetelNyomtatasTolvenk(int Kod, bool Arakkal);

}  // namespace RIsoTetel
