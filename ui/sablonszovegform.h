#pragma once
// The window of a memo field's template texts, shared by the HTML and the
// rich-text kind: the texts of the field in a grid grouped by label, the
// filter, the label combo and the buttons. Each kind adds its two editors
// (the template's and the caller's field), the short text the grid shows and
// its way of inserting a text.

#include "framework/tervixformdevexunit.h"

class QComboBox;
class QEvent;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TDataSource;
class TTervixQuery;

class TSablonszovegForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TSablonszovegForm(QObject* AOwner = nullptr);
    ~TSablonszovegForm() override;

    // Opens the texts of Mezo.
    void SetSQL();
    void SetCimkeCombo();
    virtual void Felvesz() = 0;
    void UjSablonClick();
    void TorlesClick();
    // Groups the grid by label when there is more than one, the first group open.
    void SetCsoportositas(bool Csoportos);

    QString Mezo;
    TTervixQuery* q_Szoveg;
    TDataSource* SzovegSource;
    TTervixQuery* cimkek;
    TDataSource* dsDataSource;
    TcxGrid* Grid;
    TcxGridDBTableView* GridView;
    TcxGridDBColumn *gcCimke, *gcSablon;
    bool Csoportositva = false;
    QLineEdit* e_szures;
    QPushButton* btnOsszecsuk;   // collapses every label group
    QComboBox* CimkeCombo;
    QPushButton *btnUjSablon, *btnTorles, *btnFelvesz, *btnBezaras, *btnMent, *btnElvet;

protected:
    // The box the kind puts its two editors in.
    QVBoxLayout* EditorsLayout;
    // After the texts opened: the template editor bound to szoveg.
    virtual void BindTemplateEditor() = 0;
    virtual void FocusTemplateEditor() = 0;
    // The plain text of a template, as the grid's "Sablon" column shows it.
    virtual QString RovidSzoveg(const QString& Szoveg) const = 0;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
