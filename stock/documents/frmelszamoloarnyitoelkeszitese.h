#pragma once
// The opening settlement prices of the articles valued by settlement price
// for the accounting link: a list by article number prefix, and the
// opening price of the focused article entered by hand.

#include "framework/tervixformdevexunit.h"
#include "ui_frmelszamoloarnyitoelkeszitese.h"

#include <memory>

class QLineEdit;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class Tfrm_ElszamoloArNyitoElkeszitese : public TTervixDevExForm, public Ui::Tfrm_ElszamoloArNyitoElkeszitese {
    Q_OBJECT
public:
    explicit Tfrm_ElszamoloArNyitoElkeszitese(QObject* AOwner = nullptr);
    ~Tfrm_ElszamoloArNyitoElkeszitese() override;

    // Reloads keeping the focused article, then moves to aCikk_Kod (-1: none).
    void Lista_Frissites(int aCikk_Kod);
    void SetCsakOlvashato(bool aCsakOlvashato);
    // "Módosít", "Mentés", "Elvetés", "Szűrés", "Szűrést töröl", "Bezárás".
    void btnModositClick();
    void btnMentesClick();
    void btnElvetesClick();
    void btnSzuresClick();
    void btnSzuresTorolClick();

    TTervixQuery* q;
    TDataSource* dsQ;
    TcxGridDBTableView* tvQ;

private:
    void AktualisAr();

};

namespace frmElszamoloArNyitoElkeszitese {

void Elszamolo_Ar_Nyito(const QString& aCikkszam, bool aCsakOlvashato);

}  // namespace frmElszamoloArNyitoElkeszitese
