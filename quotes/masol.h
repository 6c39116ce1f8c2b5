#pragma once
// The target of a version export ("Exportálás"): a quote found by its
// number or listed by its date, or a new quote of the source quote's
// partner made on the spot.

#include "framework/tervixformdevexunit.h"
#include "ui_masol.h"

#include <memory>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxDateEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxTextEdit;

class TMasolForm : public TTervixDevExForm, public Ui::TMasolForm {
    Q_OBJECT
public:
    explicit TMasolForm(QObject* AOwner = nullptr);
    ~TMasolForm() override;

    TTervixQuery* qAjanlatok;
    TDataSource* dsAjanlatok;
    TcxGridDBTableView* tvAjanlatok;

    // The quote the version comes from (its partner, contact and category
    // go to a new quote).
    TDataSet* ForrasAjanlat = nullptr;
    // The chosen or new quote, -1 until then.
    int CelSzam = -1;

    void KeresesClick();
    void StartClick();
    void UjAjanlatClick();
    void OKClick();

private:
    void Listazas(const QString& Feltetel, const QVariantList& Ertekek);
};

namespace Masol {

// Shows the window over the quote dataset; true with the target quote's
// number on OK or after "Új ajánlat".
bool ExportCelValasztas(int& Szam, TDataSet* Ajanlat);

}  // namespace Masol
