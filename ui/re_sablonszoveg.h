#pragma once
// Template texts of rich-text (RTF) memo fields: kept per field, grouped by
// label and inserted into the field being edited.

#include "framework/tervixformdevexunit.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TDataSet;
class TDataSource;
class TRichEditFrame;
class TTervixQuery;

class TRE_SablonszovegForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TRE_SablonszovegForm(QObject* AOwner = nullptr);
    ~TRE_SablonszovegForm() override;

    void SetSQL();
    void SetCimkeCombo();
    void Felvesz();
    void UjSablonClick();
    void TorlesClick();
    // The grid of the texts: one row per text (label, the text on one line).
    void FillGrid();

    QString Mezo;
    TTervixQuery* q_Szoveg;
    TDataSource* SzovegSource;
    TTervixQuery* cimkek;
    TDataSource* dsDataSource;
    QListWidget* Grid;
    bool Csoportositva = false;
    QLineEdit* e_szures;
    QComboBox* CimkeCombo;
    QPushButton *btnUjSablon, *btnTorles, *btnFelvesz, *btnBezaras, *btnMent, *btnElvet;
    TRichEditFrame* RichEditFrame1;   // the template
    TRichEditFrame* RichEditFrame2;   // the caller's field

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

namespace RE_Sablonszoveg {

void SablonszovegValasztas(const QString& Key, const QString& FieldName, TDataSet* DataSet);

}  // namespace RE_Sablonszoveg
