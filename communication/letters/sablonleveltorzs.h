#pragma once
// The letter template master: the templates of the current category by
// group, their names, date formats, subjects and HTML bodies, the
// category's placeholders to copy or insert, and a preview for a test job bag.

#include "framework/tervixformdevexunit.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;
class TDataSource;
class TDBHtmlEditorFrame;
class TTervixQuery;

class TSablonLevelTorzsForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TSablonLevelTorzsForm(QObject* AOwner = nullptr);
    ~TSablonLevelTorzsForm() override;

    int TesztTaskaSzam = -1;
    TTervixQuery* sablonlevel;
    TDataSource* dsSablonlevel;

    QComboBox* CbCsoport;
    TButton* cxButton2;
    QListWidget* cxGrid1;
    QLineEdit* cxDBTextEdit1;
    QLineEdit* cxDBTextEdit2;
    QLineEdit* cxDBTextEdit3;
    TDBHtmlEditorFrame* DBHtmlEditorFrame;
    QListWidget* lbSablonok;
    TButton *cxButton1, *cxButton7, *btnUjsablon, *btnTorles, *btnElonezet, *cxButton4;
    QWidget* lcAdatok;

    void SetMezok();
    void CbCsoportPropertiesChange();
    void cxButton2Click();
    void btnUjsablonClick();
    void btnTorlesClick();
    void btnElonezetClick();
    void cxButton1Click();
    void cxButton7Click();
    void cxButton4Click();
    // The templates' names into the list, the current one focused.
    void SablonListaFrissites();
    // Pending edits of the text fields into the current template.
    void Mentes();

protected:
    void showEvent(QShowEvent* e) override;
    void DoClose(TCloseAction& Action) override;

private:
    void CsoportokToltes();
    void MezokBe();
    bool FToltes = false;
};
