#pragma once
// The rich-text editor frame of memo fields: a data-aware rich edit under a
// formatting toolbar (font, size, colour, style, alignment, line spacing,
// bullets, clipboard) with "Sablonok" for the field's template texts.

#include <QColor>
#include <QFont>
#include <QWidget>

class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;
class QMenu;
class QPushButton;
class QTextCharFormat;
class QToolBar;
class QToolButton;
class TcxDBRichEdit;
class TDataSource;
class TField;
class TTervixForditoObjektum;

class TRichEditFrame : public QWidget {
    Q_OBJECT
    // A Designer form binds the frame as it binds an edit (the editor's binding).
    Q_PROPERTY(QString dataSource READ DataSourceName WRITE SetDataSourceName)
    Q_PROPERTY(QString dataField READ DataFieldName WRITE SetDataFieldName)
public:
    explicit TRichEditFrame(QWidget* Owner = nullptr);
    ~TRichEditFrame() override;

    // The font SetDefaultFont gives the editor; the program may set it.
    static QFont& DefaultFont();

    void HidebbSablonok();
    void SetDefaultFont();
    void SetDefaultFontsAndRefreshButtons(const QFont& Font, QString& Log);

    // Binds the editor to a field of the data source's data set.
    void SetDataBinding(TDataSource* DataSource, const QString& DataField);
    TField* Field() const;
    QString DataSourceName() const;
    void SetDataSourceName(const QString& Name);
    QString DataFieldName() const;
    void SetDataFieldName(const QString& Name);
    QString Tablanev() const { return FTablanev; }
    void SetTablanev(const QString& Value) { FTablanev = Value; }
    // The template key: table (or data set) name, a point and the field name, lower case.
    QString SablonKulcs() const;

    // Handlers.
    void RefreshControls();
    void FontNameChange();
    void FontSizeChange();
    void StyleClick(QAction* Action);
    void AlignClick(QAction* Action);
    void BulletsClick();
    void FontClick();
    void FontColorComboChange();
    void SzinBeallitasaClick();
    void SorkozChange();
    void SablonokClick();

    TcxDBRichEdit* Editor;
    QColor FFontSzin = Qt::black;
    bool FUpdatingControls = false;
    TTervixForditoObjektum* Fordito;

    QToolBar* Format;
    QFontComboBox* FontName;
    QComboBox* FontSize;
    QToolButton* FontColorButton;
    QAction* acSzinBeallitasa;
    QComboBox* FontColorCombo;
    QComboBox* Sorkoz;
    QPushButton* btnSablonok;
    QPushButton* HiddenButton;
    QMenu* FormatPopup;
    QActionGroup* AlignGroup;
    QAction *acCut, *acCopy, *acPaste, *acClear, *acSelectAll, *acFont;
    QAction *acBold, *acItalic, *acUnderline, *actStrike;
    QAction *acAlignLeft, *acAlignRight, *acAlignCenter, *acBullets, *acFontColor;

private:
    void ApplyFontColor();
    void MergeFormat(const QTextCharFormat& Format);
    QString FTablanev;
};

namespace frameRichEdit {

// The font's description: name, a blank, size, " [", style letters B, I, U, S, "]".
QString FontLeiras(const QFont& Font);

}  // namespace frameRichEdit
