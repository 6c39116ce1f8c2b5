/*
 * Implements edit controls that wrap a Qt control, hold their value as a QVariant and can be bound
 * to a field of a data set. A change by the user goes from the inner control's signal to
 * ChangeEditValue, which puts the data set into edit state, writes the field and then shows the
 * value. A change in the data comes through a data link to UpdateDisplay and FieldChanged, which
 * passes it to SetEditValue. FReading keeps the first path from setting off the second, and
 * controls whose Qt signals also fire on changes made by code carry a further flag. A progress bar
 * and a data-aware label follow, which do not share this base.
 */
#include "platform/editors/editors.h"

#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/gui/datasetmodel.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/editlocale.h"
#include "platform/gui/guiapplication.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QValidator>

#include <cmath>
#include <limits>

// ---- glyphs

QIcon GlyphResource(const QString& name)
{
    // Glyphs are drawn at run time on a transparent 16 by 16 pixmap. The name is compared in upper
    // case, so its case does not matter; an unknown name gives a null icon, which AddButton leaves
    // unset.
    const QString n = name.toUpper();
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (n == QLatin1String("ADDGLYPH")) {
        p.setPen(QPen(QColor(0, 128, 0), 3));
        p.drawLine(8, 3, 8, 13);
        p.drawLine(3, 8, 13, 8);
    } else if (n == QLatin1String("KISCROSSGLYPH")) {
        p.setPen(QPen(QColor(192, 0, 0), 2.5));
        p.drawLine(4, 4, 12, 12);
        p.drawLine(12, 4, 4, 12);
    } else if (n == QLatin1String("LISTGLYPH")) {
        p.setPen(QPen(QColor(40, 40, 120), 2));
        for (int y : {4, 8, 12})
            p.drawLine(3, y, 13, y);
    } else if (n == QLatin1String("VCARDGLYPH")) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(250, 240, 200));
        p.drawRect(2, 3, 12, 10);
        p.drawEllipse(4, 5, 3, 3);
        p.drawLine(9, 6, 12, 6);
        p.drawLine(9, 9, 12, 9);
    } else {
        return QIcon();
    }
    // Painting has to end before the pixmap is copied into the icon. The early return above needs
    // no such call, since p is declared after pm and so is destroyed before it.
    p.end();
    return QIcon(pm);
}

// ---- buttons

TcxEditButton::TcxEditButton(TcxCustomEdit* edit, int index, TcxEditButtonKind kind)
    : FEdit(edit), FWidget(new QToolButton(edit)), FKind(kind), FIndex(index)
{
    // Without focus of its own a clicked button leaves the focus in the inner control, so a click
    // does not set off the commit, validation and OnExit that eventFilter ties to FocusOut.
    FWidget->setFocusPolicy(Qt::NoFocus);
    FWidget->setAutoRaise(true);
    FWidget->setObjectName(QStringLiteral("Button%1").arg(index));
    // The click goes through ClickButton, so mouse clicks and clicks made by code pass the same
    // checks. With edit as context object the connection ends when the edit does.
    QObject::connect(FWidget, &QToolButton::clicked, edit, [edit, index] { edit->ClickButton(index); });
    Refresh();
}

void TcxEditButton::SetKind(TcxEditButtonKind kind)
{
    FKind = kind;
    Refresh();
}

QString TcxEditButton::Hint() const { return FWidget->toolTip(); }
void TcxEditButton::SetHint(const QString& hint) { FWidget->setToolTip(hint); }
QString TcxEditButton::Caption() const { return FWidget->text(); }
// Refresh runs after the text is set because an ellipsis button given an empty caption gets its
// "…" back there.
void TcxEditButton::SetCaption(const QString& caption)
{
    FWidget->setText(caption);
    Refresh();
}
QIcon TcxEditButton::Glyph() const { return FWidget->icon(); }
void TcxEditButton::SetGlyph(const QIcon& glyph) { FWidget->setIcon(glyph); }
void TcxEditButton::SetVisible(bool value)
{
    // The wish is kept apart from the widget's state, because QWidget::isVisible is also false
    // while a parent window is hidden.
    FVisible = value;
    FWidget->setVisible(value);
}
bool TcxEditButton::Enabled() const { return FWidget->isEnabled(); }
void TcxEditButton::SetEnabled(bool value) { FWidget->setEnabled(value); }

// Each kind sets both the arrow and the style, so nothing of the former kind's look is left after
// SetKind. The arrow has to be taken off for the other kinds, as Qt draws it in place of the icon.
void TcxEditButton::Refresh()
{
    switch (FKind) {
    case bkDown:
        FWidget->setArrowType(Qt::DownArrow);
        FWidget->setToolButtonStyle(Qt::ToolButtonIconOnly);
        break;
    case bkEllipsis:
        FWidget->setArrowType(Qt::NoArrow);
        if (FWidget->text().isEmpty())
            FWidget->setText(QStringLiteral("…"));
        FWidget->setToolButtonStyle(Qt::ToolButtonTextOnly);
        break;
    case bkGlyph:
        FWidget->setArrowType(Qt::NoArrow);
        FWidget->setToolButtonStyle(Qt::ToolButtonIconOnly);
        break;
    case bkText:
        FWidget->setArrowType(Qt::NoArrow);
        FWidget->setToolButtonStyle(Qt::ToolButtonTextOnly);
        break;
    }
}

// ---- data binding

TDataSource* FindDataSource(const QObject* w, const QString& name)
{
    // findChild takes a null name as a match for any object, so a control without a name to look
    // up must be turned away first.
    if (name.isEmpty())
        return nullptr;
    // The search climbs from the control itself to its window and looks at direct children on each
    // level, so the nearest source wins: one on the control's own frame hides one of the same name
    // on the window.
    for (const QObject* o = w; o; o = o->parent())
        if (auto* s = o->findChild<TDataSource*>(name, Qt::FindDirectChildrenOnly))
            return s;
    return nullptr;
}

namespace {

// The events after which a named data source may have become reachable.
bool MayResolve(const QEvent* event)
{
    return event->type() == QEvent::ParentChange || event->type() == QEvent::Show
           || event->type() == QEvent::Polish;
}

// A data link of a control that may name its data source instead of holding
// it; the name is looked up from the control.
class TNamedSourceLink : public TDataLink {
public:
    explicit TNamedSourceLink(const QObject* control) : FControl(control) {}
    // A name that was set is returned even while it is unresolved; without one the bound source's
    // object name stands in.
    QString SourceName() const { return FName.isEmpty() && DataSource() ? DataSource()->objectName() : FName; }
    void SetSourceName(const QString& name)
    {
        FName = name;
        Resolve();
    }
    void SetSource(TDataSource* source)
    {
        // The name is dropped first, otherwise a later Resolve could replace the source given here
        // by one found under the old name.
        FName.clear();
        SetDataSource(source);
        SourceChanged();
    }
    // Looks the name up again; a name not found (yet) leaves the link unbound.
    void Resolve()
    {
        if (FName.isEmpty())
            return;
        TDataSource* s = FindDataSource(FControl, FName);
        // Show, Polish and ParentChange can each lead here, so nothing is redisplayed when the
        // lookup gives the source already bound. A null result differs from a bound source and
        // unbinds it.
        if (s != DataSource()) {
            SetDataSource(s);
            SourceChanged();
        }
    }

protected:
    virtual void SourceChanged() = 0;

private:
    const QObject* FControl;
    QString FName;
};

}  // namespace

// Turns the notices of the data set into one full refresh of the edit. Surplus notices do little,
// because FieldChanged stops when the field's value equals the one held.
class TcxEditDataBinding::TLink : public TNamedSourceLink {
public:
    explicit TLink(TcxEditDataBinding* b) : TNamedSourceLink(b->FEdit), B(b) {}
    TcxEditDataBinding* B;

protected:
    void ActiveChanged() override { B->UpdateDisplay(); }
    void DataSetChanged() override { B->UpdateDisplay(); }
    void DataSetScrolled(int) override { B->UpdateDisplay(); }
    void LayoutChanged() override { B->UpdateDisplay(); }
    void RecordsInserted(int, int) override { B->UpdateDisplay(); }
    void RecordDeleted(int) override { B->UpdateDisplay(); }
    void RecordMoved(int, int) override { B->UpdateDisplay(); }
    void RecordChanged(TField* field) override
    {
        // A null field stands for a change that may touch the whole record. A change of some other
        // field is skipped.
        if (!field || field == B->Field())
            B->UpdateDisplay();
    }
    void EditingChanged() override { B->UpdateDisplay(); }
    void SourceChanged() override { B->UpdateDisplay(); }
};

// TLink's constructor reads b->FEdit, so FEdit must be initialised before FLink; the order of the
// members in the class decides that, not the order written here.
TcxEditDataBinding::TcxEditDataBinding(TcxCustomEdit* edit) : FEdit(edit), FLink(std::make_unique<TLink>(this)) {}
// Defined here, where TLink is a complete type, since the unique_ptr has to be able to delete it.
TcxEditDataBinding::~TcxEditDataBinding() = default;

TDataSource* TcxEditDataBinding::DataSource() const { return FLink->DataSource(); }

void TcxEditDataBinding::SetDataSource(TDataSource* source) { FLink->SetSource(source); }
QString TcxEditDataBinding::DataSourceName() const { return FLink->SourceName(); }
void TcxEditDataBinding::SetDataSourceName(const QString& name) { FLink->SetSourceName(name); }
void TcxEditDataBinding::ResolveDataSource() { FLink->Resolve(); }

void TcxEditDataBinding::SetDataField(const QString& name)
{
    FDataField = name;
    UpdateDisplay();
}

TDataSet* TcxEditDataBinding::DataSet() const { return FLink->DataSet(); }

// Null while the data set is closed, even when source and field name are set. The pointer should
// be fetched again after anything that can run handlers of the data set, as ChangeEditValue does
// after Edit.
TField* TcxEditDataBinding::Field() const
{
    TDataSet* ds = DataSet();
    if (!ds || FDataField.isEmpty() || !ds->Active())
        return nullptr;
    return ds->FindField(FDataField);
}

bool TcxEditDataBinding::Editing() const
{
    TDataSet* ds = DataSet();
    return ds && ds->Active() && (ds->State() == dsEdit || ds->State() == dsInsert);
}

bool TcxEditDataBinding::Edit()
{
    if (Editing())
        return true;
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active())
        return false;
    FLink->Edit();
    // The answer comes from the state of the data set after the request, so a request that did not
    // lead to edit or insert state gives false.
    return Editing();
}

void TcxEditDataBinding::UpdateDisplay()
{
    // FReading is on while the edit itself displays a value or writes the field. A notice arriving
    // then would run FieldChanged in the middle of that and could put the old value back over the
    // new one.
    if (FEdit->FReading)
        return;
    FEdit->FieldChanged();
}

// ---- base edit

TcxCustomEdit::TcxCustomEdit(QWidget* parent)
    : QWidget(parent), FLayout(new QHBoxLayout(this)), FDataBinding(std::make_unique<TcxEditDataBinding>(this))
{
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(0);
}

TcxCustomEdit::~TcxCustomEdit()
{
    // the link must not call back into a half-destroyed edit
    FDataBinding.reset();
}

// Called by the subclass constructors with the control they wrap. Stretch 1 gives it the free
// width, so buttons appended later keep their own size to its right. The event filter feeds
// OnEnter, OnExit and the key events, and the focus proxy sends setFocus on the edit to the inner
// control.
void TcxCustomEdit::SetInnerControl(QWidget* inner)
{
    FInner = inner;
    FLayout->insertWidget(0, inner, 1);
    inner->installEventFilter(this);
    setFocusProxy(inner);
}

// The path for values from code or from the field: it does not write the field, set FModified or
// look at read-only, and it raises the change events even for an equal value. FEditValue is set
// before DisplayValue because the radio group reads EditValue there instead of the argument.
void TcxCustomEdit::SetEditValue(const QVariant& value)
{
    FEditValue = value;
    FReading = true;
    DisplayValue(value);
    FReading = false;
    RaiseValueEvents();
}

QString TcxCustomEdit::Text() const { return FEditValue.isNull() ? QString() : FEditValue.toString(); }

void TcxCustomEdit::SetEditingText(const QString& text) { ChangeEditValue(text.isEmpty() ? QVariant() : QVariant(text)); }

void TcxCustomEdit::InnerTextEdited(const QString& text)
{
    ChangeEditValue(text.isEmpty() ? QVariant() : QVariant(text));
}

// Both callers raise these after the new value is stored and shown and FReading is off, so a
// handler can read the edit or set it again.
void TcxCustomEdit::RaiseValueEvents()
{
    if (OnChange)
        OnChange(this);
    if (OnEditValueChanged)
        OnEditValueChanged(this);
}

// The form that reports a refusal itself: it restores the display, shows the error and returns
// false. The other overload hands the exception to its caller, which the text edit uses while a
// number is being typed.
bool TcxCustomEdit::ChangeEditValue(const QVariant& value)
{
    std::exception_ptr refused;
    const bool changed = ChangeEditValue(value, refused);
    if (refused) {
        // the field's value again, also over what was typed
        FieldChanged();
        // FieldChanged returns early when the field still equals FEditValue. With 5 held and "5-"
        // typed and refused, it sees no difference, so this call is what puts 5 back over the
        // text.
        FReading = true;
        DisplayValue(FEditValue);
        FReading = false;
        try {
            // Thrown again so that HandleCurrentException finds a current exception. It comes last
            // because the display should be in order before the error is shown.
            std::rethrow_exception(refused);
        } catch (...) {
            guiapplication::HandleCurrentException(this);
        }
    }
    return changed;
}

// Returns true when the value was taken, and false when the edit is read-only, the data set does
// not go into edit state or the field refuses. In the last case refused holds the exception, and
// neither FEditValue nor the display has been changed.
bool TcxCustomEdit::ChangeEditValue(const QVariant& value, std::exception_ptr& refused)
{
    refused = nullptr;
    if (FReadOnly)
        return false;
    TcxEditDataBinding* b = FDataBinding.get();
    // Both a data set and a field name are needed for the write path; an edit with just one of
    // them takes the value like an unbound one.
    if (b->DataSet() && !b->DataField().isEmpty()) {
        TField* f = b->Field();
        // Going into edit state sends notices back to this edit. Without the flag they would show
        // the field's old value over what the user has just entered.
        FReading = true;
        const bool editing = f && b->Edit();
        FReading = false;
        // Fetched again, because handlers run by Edit may have closed the data set or changed its
        // fields.
        f = b->Field();
        if (!editing || !f) {
            // The entry is dropped and the field's value shown again, or an empty value when there
            // is no field. No change events are raised for this.
            FEditValue = f ? FieldToEditValue(f) : QVariant();
            FReading = true;
            DisplayValue(FEditValue);
            FReading = false;
            return false;
        }
        FReading = true;
        try {
            WriteField(f, value);
        } catch (...) {
            FReading = false;
            refused = std::current_exception();
            return false;
        }
        FReading = false;
    }
    // The value is held as it was passed, not as the field stored it: the text "12" stays a text
    // even when the field now holds a number. ReadBackEditValue fetches the field's form.
    FEditValue = value;
    FModified = true;
    FReading = true;
    DisplayValue(value);
    FReading = false;
    RaiseValueEvents();
    return true;
}

// Takes over the field's version of a value just written, without display or events, so that the
// next FieldChanged compares like with like and does not redraw the text under the user's hands.
void TcxCustomEdit::ReadBackEditValue()
{
    if (TField* f = FDataBinding->Field())
        FEditValue = FieldToEditValue(f);
}

void TcxCustomEdit::FieldChanged()
{
    TField* f = FDataBinding->Field();
    // Runs before the comparisons below, so a subclass can follow a new field (the text edit swaps
    // its number validator) even when the value stays the same.
    BindingChanged(f);
    const QVariant v = f ? FieldToEditValue(f) : QVariant();
    // An unbound edit keeps the value code gave it. With either half of a binding set, a field
    // that cannot be reached shows as empty.
    if (FDataBinding->DataSet() == nullptr && FDataBinding->DataField().isEmpty())
        return;
    // Null is compared separately, because a null variant of a given type holds that type's
    // default and could equal it: a null int and 0 must count as different.
    if (v == FEditValue && v.isNull() == FEditValue.isNull())
        return;
    SetEditValue(v);
}

QVariant TcxCustomEdit::FieldToEditValue(TField* field) const { return field->AsVariant(); }

// Null goes through Clear, so an emptied edit leaves the field null and not holding an empty text
// or zero.
void TcxCustomEdit::WriteField(TField* field, const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        field->Clear();
    else
        field->SetAsVariant(value);
}

void TcxCustomEdit::SetReadOnly(bool value)
{
    FReadOnly = value;
    // The hook runs after the flag is stored, since the subclasses read ReadOnly() in it.
    ReadOnlyChanged();
}

void TcxCustomEdit::SetStyleColor(const QColor& color)
{
    FStyleColor = color;
    if (FInner)
        ApplyStyleColor(FInner);
}

// An invalid colour means none: the base colour comes back from the edit's own palette and the
// background fill is switched off, so the styling can be undone.
void TcxCustomEdit::ApplyStyleColor(QWidget* target)
{
    QPalette pal = target->palette();
    pal.setColor(QPalette::Base, FStyleColor.isValid() ? FStyleColor : palette().color(QPalette::Base));
    target->setPalette(pal);
    target->setAutoFillBackground(FStyleColor.isValid());
}

TcxEditButton* TcxCustomEdit::Button(int index) const
{
    return index >= 0 && index < int(FButtons.size()) ? FButtons[size_t(index)].get() : nullptr;
}

// The index given to the button is its position in FButtons. ClickButton looks it up by that
// number, so removing or reordering entries would send clicks to the wrong button.
TcxEditButton* TcxCustomEdit::AddButton(TcxEditButtonKind kind, const QString& hint, const QIcon& glyph)
{
    const int index = int(FButtons.size());
    FButtons.push_back(std::unique_ptr<TcxEditButton>(new TcxEditButton(this, index, kind)));
    TcxEditButton* b = FButtons.back().get();
    b->SetHint(hint);
    if (!glyph.isNull())
        b->SetGlyph(glyph);
    FLayout->addWidget(b->Widget());
    return b;
}

// An index out of range, a hidden button and a disabled one are ignored. Subclasses with buttons
// of their own override DoButtonClick and so come after these checks.
void TcxCustomEdit::ClickButton(int index)
{
    TcxEditButton* b = Button(index);
    if (!b || !b->Visible() || !b->Enabled())
        return;
    DoButtonClick(index);
}

void TcxCustomEdit::DoButtonClick(int index)
{
    if (OnButtonClick)
        OnButtonClick(this, index);
}

bool TcxCustomEdit::event(QEvent* event)
{
    // The lookup runs while no source is bound, so an edit that has one keeps it when moved to
    // another parent. The null test covers events arriving after the destructor has reset the
    // binding.
    if (MayResolve(event) && FDataBinding && !FDataBinding->DataSource())
        FDataBinding->ResolveDataSource();
    return QWidget::event(event);
}

bool TcxCustomEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Children of the inner control count too: the memo also installs this filter on its viewport,
    // which is where Qt delivers the mouse events.
    if (watched == FInner || (FInner && watched->parent() == FInner)) {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (OnEnter)
                OnEnter(this);
            break;
        case QEvent::FocusOut:
            // What was typed is committed before validation and OnExit, so both handlers see the
            // value the user left behind.
            CommitEditing(true);
            if (OnValidate && !ValidateEdit() && !(ValidationOptions & evoAllowLoseFocus)) {
                QPointer<QWidget> inner(FInner);
                // The focus change is still under way inside FocusOut, so taking the focus back
                // waits for the next pass of the event loop. The QPointer covers an inner control
                // deleted by then.
                QTimer::singleShot(0, this, [inner] {
                    if (inner)
                        inner->setFocus();
                });
            }
            if (OnExit)
                OnExit(this);
            break;
        case QEvent::MouseButtonDblClick:
            if (OnDblClick)
                OnDblClick(this);
            break;
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(event);
            if (OnKeyDown) {
                int key = ke->key();
                OnKeyDown(this, key, ke->modifiers());
                // A handler swallows the key by setting it to 0. That keeps it from the inner
                // control and from OnKeyPress as well.
                if (key == 0)
                    return true;
            }
            // Tab moves between the controls: it is no character typed.
            const bool tab = ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab;
            if (OnKeyPress && !ke->text().isEmpty() && !tab) {
                // Return and the keypad's Enter both reach the handler as character 13, whatever
                // text Qt gives them. Keys without text, such as the arrows, do not get this far.
                QChar c = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter ? QChar(13) : ke->text().at(0);
                OnKeyPress(this, c);
                if (c.isNull())
                    return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Commits pending text, then lets OnValidate fill in the error flag and text; without a handler
// the edit counts as valid. The old error is cleared first, so the icon goes away once the value
// is accepted.
bool TcxCustomEdit::ValidateEdit()
{
    CommitEditing(false);
    FError = false;
    FErrorText.clear();
    if (OnValidate) {
        QVariant display = Text();
        OnValidate(this, display, FErrorText, FError);
    }
    const bool showIcon = FError && (ValidationOptions & evoShowErrorIcon);
    if (showIcon && !FErrorIcon) {
        // Made at the first error that shows an icon and then just hidden or shown. Position 0
        // puts it to the left of the inner control.
        FErrorIcon = new QLabel(this);
        FErrorIcon->setObjectName(QStringLiteral("ErrorIcon"));
        FErrorIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(16, 16));
        FLayout->insertWidget(0, FErrorIcon);
    }
    if (FErrorIcon) {
        FErrorIcon->setToolTip(FErrorText);
        FErrorIcon->setVisible(showIcon);
    }
    return !FError;
}

// ---- text edit

namespace {

enum class TNumberKind { None, Whole, Fraction };

// Sorts the field types into those typed without a fraction, those with one, and the rest. No
// field gives None, which makes BindingChanged take its validator away.
TNumberKind NumberKindOf(const TField* field)
{
    if (!field)
        return TNumberKind::None;
    switch (field->DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint:
        return TNumberKind::Whole;
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
        return TNumberKind::Fraction;
    default:
        return TNumberKind::None;
    }
}

// What a number of the field's kind is typed with; '.' and ',' stand for
// the decimal separator.
class TNumberValidator : public QValidator {
public:
    TNumberValidator(TNumberKind kind, QObject* parent) : QValidator(parent), FKind(kind) {}
    TNumberKind Kind() const { return FKind; }
    State validate(QString& input, int&) const override
    {
        const QChar decimal = FormatSettings().DecimalSeparator;
        // The separator is replaced in the input itself: with ',' as decimal separator, a typed
        // "1.5" turns into "1,5". A whole-number field refuses '.', ',' and 'e'.
        for (QChar& c : input) {
            const bool fraction = FKind == TNumberKind::Fraction;
            if (fraction && (c == u'.' || c == u',' || c == decimal))
                c = decimal;
            else if (!((c >= u'0' && c <= u'9') || c == u'-' || c == u'+' || (fraction && (c == u'e' || c == u'E'))))
                return Invalid;
        }
        // Characters are checked here, not the number as a whole: "-" or "1e" passes, and the
        // field decides on it when InnerTextEdited writes it. Empty input passes as well, which is
        // how a value is cleared.
        return Acceptable;
    }

private:
    TNumberKind FKind;
};

}  // namespace

TcxTextEdit::TcxTextEdit(QWidget* parent) : TcxCustomEdit(parent), FEdit(new QLineEdit(this))
{
    SetInnerControl(FEdit);
    // textEdited fires for the user's typing and not for setText, so DisplayValue needs no guard
    // flag here, unlike the memo and the spin edit.
    connect(FEdit, &QLineEdit::textEdited, this, [this](const QString& t) { InnerTextEdited(t); });
}

QString TcxTextEdit::Text() const { return FEdit->text(); }
// setText does not raise textEdited, so the new text is passed on by hand and takes the same path
// as typing.
void TcxTextEdit::SetEditingText(const QString& text)
{
    FEdit->setText(text);
    InnerTextEdited(text);
}
// 32767 is QLineEdit's own default limit; it is shown to callers as 0, meaning no limit, and
// SetMaxLength translates back.
int TcxTextEdit::MaxLength() const { return FEdit->maxLength() == 32767 ? 0 : FEdit->maxLength(); }
void TcxTextEdit::SetMaxLength(int value) { FEdit->setMaxLength(value > 0 ? value : 32767); }
void TcxTextEdit::SetPasswordChar(QChar c) { FEdit->setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password); }
void TcxTextEdit::SetAlignment(Qt::Alignment alignment) { FEdit->setAlignment(alignment); }

// Shows the value either in a check box, for fields that ShowsAsCheckBox picks, or in the line
// edit. The box is made when such a field first turns up, so edits on other fields carry none.
void TcxTextEdit::DisplayValue(const QVariant& value)
{
    const bool check = ShowsAsCheckBox(DataBinding()->Field());
    if (check && !FBox) {
        FBox = new QCheckBox(this);
        FBox->setObjectName(QStringLiteral("BooleanCheckBox"));
        FBox->hide();
        static_cast<QBoxLayout*>(layout())->insertWidget(1, FBox, 1);
        FBox->installEventFilter(this);
        connect(FBox, &QCheckBox::clicked, this, [this](bool on) {
            // A read-only edit returns false without redisplaying, and Qt has already toggled the
            // box by then, so the tick is set back to the value held.
            if (!ChangeEditValue(on))
                FBox->setChecked(!EditValue().isNull() && EditValue().toBool());
        });
        // Read-only may have been set before the box existed, so its state is applied to the new
        // box now.
        ReadOnlyChanged();
    }
    // True when the wrong control is showing: check and a hidden box, or no check and a shown one.
    // isHidden gives the box's own setting even while the window is not yet on screen, which
    // isVisible would not.
    if (FBox && check == FBox->isHidden()) {
        // One control at a time: the box for a Boolean field, else the text.
        FEdit->setHidden(check);
        FBox->setHidden(!check);
        setFocusProxy(check ? static_cast<QWidget*>(FBox) : FEdit);
    }
    if (check) {
        FBox->setChecked(!value.isNull() && value.isValid() && value.toBool());
        return;
    }
    // the number being typed stays as typed
    if (FTyping)
        return;
    // The text about to be shown replaces what was typed, so nothing is left for CommitEditing to
    // write.
    FPending = false;
    const QString t = ShownText(value);
    // Equal text is left alone, because setText moves the cursor to the end and clears the undo
    // history.
    if (FEdit->text() != t)
        FEdit->setText(t);
}

namespace {

// A number or date-time field given a display format of its own.
bool HasDisplayFormat(const TField* field)
{
    if (const auto* n = qobject_cast<const TNumericField*>(field))
        return !n->DisplayFormat().isEmpty();
    if (const auto* d = qobject_cast<const TDateTimeField*>(field))
        return !d->DisplayFormat().isEmpty();
    return false;
}

}  // namespace

// The field's formatted text appears while the edit is without focus or read-only; during editing
// the plain value is shown, as that is the form to type in. The formatted text comes from the
// field itself and not from the value passed in.
QString TcxTextEdit::ShownText(const QVariant& value) const
{
    if (value.isNull())
        return QString();
    const TField* f = DataBinding()->Field();
    if (f && !f->IsNull() && HasDisplayFormat(f) && (ReadOnly() || !FFocused))
        return f->DisplayText();
    return VarToStr(value);
}

bool TcxTextEdit::eventFilter(QObject* watched, QEvent* event)
{
    const bool focusIn = event->type() == QEvent::FocusIn, focusOut = event->type() == QEvent::FocusOut;
    if (watched != FEdit || !(focusIn || focusOut))
        return TcxCustomEdit::eventFilter(watched, event);
    // what was typed is taken before the display text comes back (its
    // error box may run while the window goes)
    const QPointer<TcxTextEdit> self(this);
    // The base filter commits the text on FocusOut, and it must run while FFocused is still on:
    // switching to the formatted text first would lose what was typed. An error box may let the
    // edit be deleted meanwhile, hence the check of self.
    const bool r = TcxCustomEdit::eventFilter(watched, event);
    if (!self)
        return r;
    FFocused = focusIn;
    // Text waiting to be committed is not overwritten, and while the box is showing the line edit
    // has nothing to display.
    if (!FPending && !(FBox && !FBox->isHidden())) {
        const QString t = ShownText(EditValue());
        if (FEdit->text() != t)
            FEdit->setText(t);
    }
    return r;
}

QVariant TcxTextEdit::FieldToEditValue(TField* field) const
{
    // A Boolean field with texts of its own shows its text.
    if (field->DataType() == ftBoolean && !ShowsAsCheckBox(field))
        return field->IsNull() ? QVariant() : QVariant(field->DisplayText());
    return TcxCustomEdit::FieldToEditValue(field);
}

void TcxTextEdit::ReadOnlyChanged()
{
    FEdit->setReadOnly(ReadOnly());
    // Read-only decides between formatted and plain text in ShownText, so the text is worked out
    // again, unless a number is just being typed or pending.
    if (!FPending && !FTyping && !(FBox && !FBox->isHidden())) {
        const QString t = ShownText(EditValue());
        if (FEdit->text() != t)
            FEdit->setText(t);
    }
    if (FBox) {
        // Read-only: shown, not ticked by the user.
        FBox->setAttribute(Qt::WA_TransparentForMouseEvents, ReadOnly());
        // Mouse and keyboard are shut off separately: ignoring the mouse alone would leave the box
        // reachable by Tab and tickable with the space key.
        FBox->setFocusPolicy(ReadOnly() ? Qt::NoFocus : Qt::StrongFocus);
    }
}

void TcxTextEdit::BindingChanged(TField* field)
{
    const TNumberKind kind = NumberKindOf(field);
    auto* ours = static_cast<TNumberValidator*>(FNumberValidator.data());
    // FieldChanged calls this on each notice, so the validator stays as it is while the kind of
    // number is unchanged.
    if (ours ? ours->Kind() == kind : kind == TNumberKind::None)
        return;
    // a validator of the window's own stays
    if (FEdit->validator() && FEdit->validator() != ours)
        return;
    delete ours;
    FNumberValidator = kind == TNumberKind::None ? nullptr : new TNumberValidator(kind, FEdit);
    FEdit->setValidator(static_cast<TNumberValidator*>(FNumberValidator.data()));
}

void TcxTextEdit::InnerTextEdited(const QString& text)
{
    if (!FNumberValidator || !DataBinding()->Field()) {
        TcxCustomEdit::InnerTextEdited(text);
        return;
    }
    // Written when it reads as a number; kept as typed until then.
    std::exception_ptr refused;
    // FTyping keeps DisplayValue from rewriting the text while ChangeEditValue runs, so the cursor
    // and the characters stay as typed.
    FTyping = true;
    const bool written = ChangeEditValue(text.isEmpty() ? QVariant() : QVariant(text), refused);
    FTyping = false;
    // A refusal is remembered without an error box. On the way to "-5" the field may refuse "-";
    // the text stays, and the next key writes "-5" and clears the flag. If the user leaves at "-",
    // CommitEditing reports the error.
    FPending = bool(refused);
    if (written)
        ReadBackEditValue();
}

void TcxTextEdit::CommitEditing(bool)
{
    if (!FPending)
        return;
    // Cleared before the write, because the error box can take the focus and so lead back here;
    // the second call must find nothing pending.
    FPending = false;
    // the field's error in the error box, its value back in the edit
    ChangeEditValue(FEdit->text());
}

// ---- memo

TcxMemo::TcxMemo(QWidget* parent) : TcxCustomEdit(parent), FMemo(new QPlainTextEdit(this))
{
    SetInnerControl(FMemo);
    FMemo->viewport()->installEventFilter(this);
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also fires when code sets the text, so DisplayValue marks its own changes
        // with this property.
        if (FMemo->property("tvx_showing").toBool())
            return;
        // The user's edit makes the remembered FShown out of date; the next DisplayValue compares
        // with the memo's real text instead.
        FShownValid = false;
        QString t = FMemo->toPlainText();
        if (FMaxLength > 0 && t.size() > FMaxLength) {
            t.truncate(FMaxLength);
            // With a limit of 5, "abcdefg" becomes "abcde". Setting it runs this handler again,
            // now within the limit, so it goes no deeper. The cursor would land at the start,
            // hence the move to the end.
            FMemo->setPlainText(t);
            FMemo->moveCursor(QTextCursor::End);
        }
        InnerTextEdited(t);
    });
}

QString TcxMemo::Text() const { return FMemo->toPlainText(); }
// setPlainText raises textChanged, so the text is treated as typed and written to the field.
// SetLines goes through SetEditValue and leaves the field alone.
void TcxMemo::SetEditingText(const QString& text) { FMemo->setPlainText(text); }
QStringList TcxMemo::Lines() const { return FMemo->toPlainText().split(QLatin1Char('\n')); }
void TcxMemo::SetLines(const QStringList& lines) { SetEditValue(lines.join(QLatin1Char('\n'))); }
bool TcxMemo::WordWrap() const { return FMemo->lineWrapMode() != QPlainTextEdit::NoWrap; }
void TcxMemo::SetWordWrap(bool value) { FMemo->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); }

void TcxMemo::SetScrollBars(TcxScrollStyle style)
{
    FMemo->setVerticalScrollBarPolicy(style == ssVertical || style == ssBoth ? Qt::ScrollBarAsNeeded
                                                                              : Qt::ScrollBarAlwaysOff);
    FMemo->setHorizontalScrollBarPolicy(style == ssHorizontal || style == ssBoth ? Qt::ScrollBarAsNeeded
                                                                                  : Qt::ScrollBarAlwaysOff);
}

void TcxMemo::DisplayValue(const QVariant& value)
{
    QString t = value.isNull() ? QString() : value.toString();
    // The memo gives its text back with "\n" line ends, so a stored text with "\r\n" would
    // otherwise differ from it at each comparison.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // An equal text is not set again, which keeps the cursor, the scroll position and the undo
    // history. FShown spares building the whole text with toPlainText for this test.
    if (FShownValid ? t == FShown : FMemo->toPlainText() == t)
        return;
    // FReading stops notices from the data, not the memo's own signal. Without this mark showing a
    // value would count as typing and be written to the field.
    FMemo->setProperty("tvx_showing", true);
    if (FShownValid && t.size() > FShown.size() && t.startsWith(FShown)) {
        // A text grown at its end (a note added to) gets the rest appended,
        // and the editor is left as a new text leaves it.
        QTextDocument* doc = FMemo->document();
        const bool undo = doc->isUndoRedoEnabled();
        // Switching undo off also clears its history, as setPlainText would, so the user cannot
        // undo back into the text shown before. With "ab" shown and "abc" coming, the insert adds
        // just "c".
        doc->setUndoRedoEnabled(false);
        QTextCursor end(doc);
        end.movePosition(QTextCursor::End);
        end.insertText(t.mid(FShown.size()));
        doc->setUndoRedoEnabled(undo);
        doc->setModified(false);
        FMemo->moveCursor(QTextCursor::Start);
    } else {
        FMemo->setPlainText(t);
    }
    FShown = t;
    FShownValid = true;
    FMemo->setProperty("tvx_showing", false);
}

void TcxMemo::ReadOnlyChanged() { FMemo->setReadOnly(ReadOnly()); }

// ---- spin edit

TcxSpinEdit::TcxSpinEdit(QWidget* parent) : TcxCustomEdit(parent), FSpin(new QSpinBox(this))
{
    SetInnerControl(FSpin);
    editlocale::Apply(FSpin);
    ApplyRange();
    FSpin->setValue(0);
    // Connected after the range and start value are set, so building the control does not count as
    // a change by the user.
    connect(FSpin, &QSpinBox::valueChanged, this, [this](int v) {
        if (!FSpin->property("tvx_showing").toBool())
            ChangeEditValue(v);
    });
}

int TcxSpinEdit::Value() const { return EditValue().isNull() ? 0 : EditValue().toInt(); }

void TcxSpinEdit::SetMinValue(double value)
{
    FMin = value;
    ApplyRange();
}

void TcxSpinEdit::SetMaxValue(double value)
{
    FMax = value;
    ApplyRange();
}

int TcxSpinEdit::Increment() const { return FSpin->singleStep(); }
void TcxSpinEdit::SetIncrement(int value) { FSpin->setSingleStep(value); }

// Both limits at 0 mean no limit, so the whole int range is open. With one limit set the other
// counts as 0: a maximum of 10 alone gives 0 to 10. Fractions of the limits are cut off.
void TcxSpinEdit::ApplyRange()
{
    // A narrower range can make Qt move the spin box's value and signal it. The mark keeps that
    // from being written to the field as the user's change.
    FSpin->setProperty("tvx_showing", true);
    if (FMin == 0 && FMax == 0)
        FSpin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    else
        FSpin->setRange(int(FMin), int(FMax));
    FSpin->setProperty("tvx_showing", false);
}

// The spin box has no empty state, so null shows as 0 while EditValue stays null.
void TcxSpinEdit::DisplayValue(const QVariant& value)
{
    FSpin->setProperty("tvx_showing", true);
    FSpin->setValue(value.isNull() ? 0 : value.toInt());
    FSpin->setProperty("tvx_showing", false);
}

void TcxSpinEdit::ReadOnlyChanged() { FSpin->setReadOnly(ReadOnly()); }

// ---- currency edit

TcxCurrencyEdit::TcxCurrencyEdit(QWidget* parent) : TcxCustomEdit(parent), FEdit(new QLineEdit(this))
{
    SetInnerControl(FEdit);
    FEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Typing is not written key by key: the text is taken on Return here and on leaving the field
    // in eventFilter.
    connect(FEdit, &QLineEdit::returnPressed, this, [this] { CommitText(); });
    DisplayValue(QVariant());
}

double TcxCurrencyEdit::Value() const { return EditValue().isNull() ? 0.0 : EditValue().toDouble(); }

void TcxCurrencyEdit::SetDisplayFormat(const QString& format)
{
    FDisplayFormat = format;
    DisplayValue(EditValue());
}

void TcxCurrencyEdit::SetEditFormat(const QString& format)
{
    FEditFormat = format;
    DisplayValue(EditValue());
}

// The places take effect in Limited when a typed text is committed; the value already held is not
// rounded by this call.
void TcxCurrencyEdit::SetDecimalPlaces(int value)
{
    FDecimalPlaces = value;
    DisplayValue(EditValue());
}

void TcxCurrencyEdit::SetAlignment(Qt::Alignment alignment) { FEdit->setAlignment(alignment); }

QString TcxCurrencyEdit::Text() const { return FEdit->text(); }

void TcxCurrencyEdit::SetEditingText(const QString& text)
{
    FEdit->setText(text);
    CommitText();
}

QString TcxCurrencyEdit::FormatValue(const QVariant& value, bool editing) const
{
    if (value.isNull())
        return QString();
    const double v = value.toDouble();
    if (editing)
        return FEditFormat.isEmpty() ? FloatToStr(v) : FormatFloat(FEditFormat, v);
    return FDisplayFormat.isEmpty() ? FloatToStr(v) : FormatFloat(FDisplayFormat, v);
}

// Reads a text back into a number, also when it carries the separators of a display format. An
// empty text succeeds and gives null; on failure value is left untouched.
bool TcxCurrencyEdit::ParseText(const QString& text, QVariant& value) const
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    t.remove(FormatSettings().ThousandSeparator);
    if (t.isEmpty()) {
        value = QVariant();
        return true;
    }
    double d = 0;
    if (!TryStrToFloat(t, d)) {
        QString alt = t;
        // A second try for a decimal point typed where the separator is another character: with
        // ',' as decimal and a space as thousand separator, "1.5" is read as "1,5".
        alt.replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
        if (!TryStrToFloat(alt, d))
            return false;
    }
    value = d;
    return true;
}

QVariant TcxCurrencyEdit::Limited(const QVariant& value) const
{
    if (value.isNull())
        return value;
    double v = value.toDouble();
    if (FDecimalPlaces >= 0) {
        const double scale = std::pow(10.0, FDecimalPlaces);
        v = std::round(v * scale) / scale;
    }
    if (!(FMin == 0 && FMax == 0)) {
        if (v < FMin)
            v = FMin;
        if (v > FMax)
            v = FMax;
    }
    return v;
}

void TcxCurrencyEdit::CommitText()
{
    QVariant v;
    // Text that does not read as a number is dropped without an error, and the value held is shown
    // again.
    if (!ParseText(FEdit->text(), v)) {
        DisplayValue(EditValue());
        return;
    }
    v = Limited(v);
    // An unchanged value is just formatted again, so passing through the field does not put the
    // data set into edit state or raise change events.
    if (v == EditValue() && v.isNull() == EditValue().isNull()) {
        DisplayValue(v);
        return;
    }
    ChangeEditValue(v);
}

void TcxCurrencyEdit::DisplayValue(const QVariant& value) { FEdit->setText(FormatValue(value, FFocused)); }

void TcxCurrencyEdit::ReadOnlyChanged() { FEdit->setReadOnly(ReadOnly()); }

bool TcxCurrencyEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEdit) {
        if (event->type() == QEvent::FocusIn) {
            FFocused = true;
            DisplayValue(EditValue());
        } else if (event->type() == QEvent::FocusOut) {
            // The text is read before the display format replaces it, since that format may show
            // fewer digits than were typed. This also happens before the base filter, so
            // OnValidate and OnExit find the value committed.
            CommitText();
            FFocused = false;
            DisplayValue(EditValue());
        }
    }
    return TcxCustomEdit::eventFilter(watched, event);
}

// ---- time edit

TcxTimeEdit::TcxTimeEdit(QWidget* parent) : TcxCustomEdit(parent), FTime(new QTimeEdit(this))
{
    SetInnerControl(FTime);
    FTime->setLocale(editlocale::ProgramLocale());
    FTime->setDisplayFormat(QStringLiteral("HH:mm"));
    connect(FTime, &QTimeEdit::timeChanged, this, [this](const QTime& t) {
        if (!FTime->property("tvx_showing").toBool())
            ChangeEditValue(t);
    });
}

QTime TcxTimeEdit::Time() const { return EditValue().isNull() ? QTime() : EditValue().toTime(); }

void TcxTimeEdit::SetShowSeconds(bool value)
{
    FTime->setDisplayFormat(value ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

void TcxTimeEdit::SetShowNowButton(bool value)
{
    // The button is made on the first request and afterwards just shown or hidden, so its index
    // stays the same. SetShowClearButton works the same way.
    if (!FNowButton && value) {
        FNowButton = AddButton(bkText, QStringLiteral("Most"));
        FNowButton->SetCaption(QStringLiteral("Most"));
    }
    if (FNowButton)
        FNowButton->SetVisible(value);
}

void TcxTimeEdit::SetShowClearButton(bool value)
{
    if (!FClearButton && value)
        FClearButton = AddButton(bkGlyph, QStringLiteral("Törlés"), GlyphResource(QStringLiteral("KISCROSSGLYPH")));
    if (FClearButton)
        FClearButton->SetVisible(value);
}

// The indexes of the two own buttons depend on the order in which buttons were added, so they are
// asked from the buttons. Their clicks are handled here and do not reach OnButtonClick; other
// buttons go to the base.
void TcxTimeEdit::DoButtonClick(int index)
{
    if (FNowButton && index == FNowButton->Index()) {
        const QDateTime now = NowProvider ? NowProvider() : QDateTime::currentDateTime();
        // Taken like user input, so read-only and the field apply. The time carries seconds and
        // milliseconds even when the control shows just hours and minutes.
        ChangeEditValue(now.time());
        return;
    }
    if (FClearButton && index == FClearButton->Index()) {
        ChangeEditValue(QVariant());
        return;
    }
    TcxCustomEdit::DoButtonClick(index);
}

void TcxTimeEdit::DisplayValue(const QVariant& value)
{
    FTime->setProperty("tvx_showing", true);
    FNull = value.isNull();
    // QTimeEdit cannot be empty, so null shows as 00:00. EditValue stays null, and Time() then
    // gives an invalid QTime and not midnight.
    FTime->setTime(FNull ? QTime(0, 0) : value.toTime());
    FTime->setProperty("tvx_showing", false);
}

QVariant TcxTimeEdit::FieldToEditValue(TField* field) const
{
    if (field->IsNull())
        return QVariant();
    return DateTimeToQTime(field->AsDateTime());
}

void TcxTimeEdit::ReadOnlyChanged() { FTime->setReadOnly(ReadOnly()); }

// ---- radio group

TcxRadioGroup::TcxRadioGroup(QWidget* parent)
    : TcxCustomEdit(parent), FGroup(new QButtonGroup(this)), FBox(new QWidget(this))
{
    new QGridLayout(FBox);
    SetInnerControl(FBox);
    // idClicked comes from clicks and not from setChecked, so DisplayValue can set the buttons
    // without a guard. OnClick follows after the value has been accepted.
    connect(FGroup, &QButtonGroup::idClicked, this, [this](int id) {
        if (!ChangeEditValue(ItemValue(id)))
            return;
        if (OnClick)
            OnClick(this);
    });
}

void TcxRadioGroup::SetItems(const QList<TcxRadioGroupItem>& items)
{
    FItems = items;
    Rebuild();
}

void TcxRadioGroup::SetColumns(int columns)
{
    // At least one column, because Rebuild divides by this number.
    FColumns = qMax(1, columns);
    Rebuild();
}

QString TcxRadioGroup::Caption() const { return FBox->toolTip(); }
void TcxRadioGroup::SetCaption(const QString& caption) { FBox->setToolTip(caption); }

QRadioButton* TcxRadioGroup::RadioButton(int index) const
{
    return index >= 0 && index < FRadios.size() ? FRadios[index] : nullptr;
}

QVariant TcxRadioGroup::ItemValue(int index) const
{
    if (index < 0 || index >= FItems.size())
        return QVariant();
    // An item without a value of its own stands for its position: the third item gives 2.
    // ItemIndex searches with the same rule, so both directions agree.
    return FItems[index].Value.isNull() ? QVariant(index) : FItems[index].Value;
}

void TcxRadioGroup::Rebuild()
{
    qDeleteAll(FRadios);
    FRadios.clear();
    auto* grid = static_cast<QGridLayout*>(FBox->layout());
    // Rounded up, and the items run down each column in turn: 5 items in 2 columns give 3 rows,
    // and item 3 lands in row 0 of column 1.
    const int rows = (int(FItems.size()) + FColumns - 1) / FColumns;
    for (int i = 0; i < FItems.size(); ++i) {
        auto* rb = new QRadioButton(FItems[i].Caption, FBox);
        rb->setObjectName(QStringLiteral("Item%1").arg(i));
        FGroup->addButton(rb, i);
        grid->addWidget(rb, rows ? i % rows : 0, rows ? i / rows : 0);
        FRadios.push_back(rb);
    }
    // The new buttons start unchecked and clickable, so read-only state and value are applied to
    // them again.
    ReadOnlyChanged();
    DisplayValue(EditValue());
}

// Gives -1 for null and for a value no item has, in which case DisplayValue clears all the
// buttons. With equal values the first item wins.
int TcxRadioGroup::ItemIndex() const
{
    if (EditValue().isNull())
        return -1;
    for (int i = 0; i < FItems.size(); ++i)
        if (ItemValue(i) == EditValue())
            return i;
    return -1;
}

// Sets the value from code, without writing the field; an index out of range clears the choice.
void TcxRadioGroup::SetItemIndex(int index) { SetEditValue(ItemValue(index)); }

void TcxRadioGroup::DisplayValue(const QVariant&)
{
    const int index = ItemIndex();
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for the loop. Otherwise a null value could not clear the choice.
    FGroup->setExclusive(false);
    for (int i = 0; i < FRadios.size(); ++i)
        FRadios[i]->setChecked(i == index);
    FGroup->setExclusive(true);
}

void TcxRadioGroup::ReadOnlyChanged()
{
    for (QRadioButton* rb : FRadios)
        rb->setAttribute(Qt::WA_TransparentForMouseEvents, ReadOnly());
}

// ---- check list

TcxCheckListBox::TcxCheckListBox(QWidget* parent) : TcxCustomEdit(parent), FList(new QListWidget(this))
{
    SetInnerControl(FList);
    connect(FList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (FShowing)
            return;
        // The row is read before the change, because a handler run by ChangeEditValue could clear
        // the list and delete the item.
        const int index = FList->row(item);
        ChangeEditValue(IndexText());
        if (OnClickCheck)
            OnClickCheck(this, index);
    });
}

void TcxCheckListBox::Clear()
{
    FShowing = true;
    FList->clear();
    FShowing = false;
    SetEditValue(QVariant());
}

// The held value is rebuilt from the ticks after each added item, so items have to be added before
// a value is set. A value set on an empty list is replaced by the first AddItem.
int TcxCheckListBox::AddItem(const QString& text, qint64 objectId, bool checked)
{
    FShowing = true;
    auto* item = new QListWidgetItem(text, FList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setData(Qt::UserRole, objectId);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    FShowing = false;
    const QString t = IndexText();
    SetEditValue(t.isEmpty() ? QVariant() : QVariant(t));
    return FList->count() - 1;
}

int TcxCheckListBox::Count() const { return FList->count(); }
QString TcxCheckListBox::ItemText(int index) const { return FList->item(index) ? FList->item(index)->text() : QString(); }
qint64 TcxCheckListBox::ItemObject(int index) const
{
    return FList->item(index) ? FList->item(index)->data(Qt::UserRole).toLongLong() : 0;
}
bool TcxCheckListBox::Checked(int index) const
{
    return FList->item(index) && FList->item(index)->checkState() == Qt::Checked;
}

void TcxCheckListBox::SetChecked(int index, bool value)
{
    if (!FList->item(index) || ReadOnly())
        return;
    // FShowing is not set here, so a tick by code counts as one by the user: it goes through
    // ChangeEditValue and raises OnClickCheck.
    FList->item(index)->setCheckState(value ? Qt::Checked : Qt::Unchecked);
}

QList<qint64> TcxCheckListBox::CheckedObjects() const
{
    QList<qint64> ids;
    for (int i = 0; i < FList->count(); ++i)
        if (Checked(i))
            ids.push_back(ItemObject(i));
    return ids;
}

// The value of the list is the positions of its ticked items: first and third ticked give "0;2".
// DisplayValue reads the same form back, so a stored value depends on the order of the items.
QString TcxCheckListBox::IndexText() const
{
    QStringList parts;
    for (int i = 0; i < FList->count(); ++i)
        if (Checked(i))
            parts.push_back(QString::number(i));
    return parts.join(QLatin1Char(';'));
}

void TcxCheckListBox::DisplayValue(const QVariant& value)
{
    QList<int> on;
    if (!value.isNull())
        for (const QString& p : value.toString().split(QLatin1Char(';'), Qt::SkipEmptyParts))
            on.push_back(p.toInt());
    // Setting the states raises itemChanged for items that change. Without the flag the
    // half-updated ticks would be written back as a new value.
    FShowing = true;
    for (int i = 0; i < FList->count(); ++i)
        FList->item(i)->setCheckState(on.contains(i) ? Qt::Checked : Qt::Unchecked);
    FShowing = false;
}

void TcxCheckListBox::ReadOnlyChanged()
{
    for (int i = 0; i < FList->count(); ++i) {
        QListWidgetItem* it = FList->item(i);
        it->setFlags(ReadOnly() ? it->flags() & ~Qt::ItemIsUserCheckable : it->flags() | Qt::ItemIsUserCheckable);
    }
}

// ---- image

TcxImage::TcxImage(QWidget* parent) : TcxCustomEdit(parent), FView(new QLabel(this))
{
    FView->setAlignment(Qt::AlignCenter);
    FView->setMinimumSize(32, 32);
    FView->setFrameShape(QFrame::StyledPanel);
    SetInnerControl(FView);
}

// Pictures assigned to the control are held and written as PNG bytes, whatever format they came
// from; a null picture gives no bytes.
QByteArray TcxImage::PngBytes(const QImage& picture)
{
    QByteArray bytes;
    if (picture.isNull())
        return bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    picture.save(&buf, "PNG");
    return bytes;
}

QImage TcxImage::Received(const QImage& picture)
{
    // While the hook runs, a DisplayValue set off from inside it shows its picture directly and
    // does not call the hook again. TReset takes the flag back even when the hook throws.
    FReceiving = true;
    struct TReset {
        bool& b;
        ~TReset() { b = false; }
    } reset{FReceiving};
    QImage p = picture;
    if (OnAssignPicture && !p.isNull())
        OnAssignPicture(this, p);
    return p;
}

// The hook runs before the encoding, so what it makes of the picture is what gets written. A
// picture it empties clears the field.
void TcxImage::AssignPicture(const QImage& picture)
{
    const QImage p = Received(picture);
    ChangeEditValue(p.isNull() ? QVariant() : QVariant(PngBytes(p)));
}

// Holds the picture as given and does not write the field; the hook runs later, in DisplayValue,
// and changes just what is shown.
void TcxImage::SetPicture(const QImage& picture) { SetEditValue(picture.isNull() ? QVariant() : QVariant(PngBytes(picture))); }

void TcxImage::Clear() { ChangeEditValue(QVariant()); }

bool TcxImage::LoadFromFile(const QString& fileName)
{
    QImageReader reader(fileName);
    const QImage img = reader.read();
    if (img.isNull())
        return false;
    AssignPicture(img);
    return true;
}

bool TcxImage::SaveToFile(const QString& fileName) const
{
    if (FPicture.isNull())
        return false;
    // The suffix names the format: "a.JPG" is saved as jpg, and a name without suffix as PNG.
    // Saving fails for a suffix Qt has no writer for.
    const QByteArray fmt = QFileInfo(fileName).suffix().toLower().toLatin1();
    return FPicture.save(fileName, fmt.isEmpty() ? "PNG" : fmt.constData());
}

bool TcxImage::SaveWithDialog()
{
    // Tested before the dialog, so the user is not asked for a name when there is nothing to save.
    // False also stands for a cancelled dialog or a failed save.
    if (FPicture.isNull())
        return false;
    TSaveDialog dlg;
    dlg.Filter = QStringLiteral("PNG|*.png|JPEG|*.jpg;*.jpeg|BMP|*.bmp");
    dlg.DefaultExt = QStringLiteral("png");
    dlg.Options = ofOverwritePrompt;
    if (!dlg.Execute(this))
        return false;
    return SaveToFile(dlg.FileName);
}

void TcxImage::CopyToClipboard() const
{
    if (!FPicture.isNull())
        QGuiApplication::clipboard()->setImage(FPicture);
}

bool TcxImage::PasteFromClipboard()
{
    const QMimeData* md = QGuiApplication::clipboard()->mimeData();
    if (!md || !md->hasImage())
        return false;
    const QImage img = qvariant_cast<QImage>(md->imageData());
    if (img.isNull())
        return false;
    AssignPicture(img);
    return true;
}

QVariant TcxImage::FieldToEditValue(TField* field) const
{
    if (field->IsNull())
        return QVariant();
    return field->AsBytes();
}

void TcxImage::DisplayValue(const QVariant& value)
{
    // Cleared first, so bytes that do not decode leave an empty view and not the former picture,
    // while EditValue keeps the bytes. FPicture holds the picture after the hook, and that is what
    // saving and copying use.
    FPicture = QImage();
    if (!value.isNull()) {
        QImage img;
        if (value.canConvert<QImage>() && value.typeId() == QMetaType::QImage)
            img = value.value<QImage>();
        else
            img.loadFromData(value.toByteArray());
        // every picture the control receives passes the hook (shown as it leaves it)
        FPicture = FReceiving ? img : Received(img);
    }
    ShowPicture();
}

void TcxImage::ShowPicture()
{
    if (FPicture.isNull()) {
        FView->setPixmap(QPixmap());
        return;
    }
    QPixmap pm = QPixmap::fromImage(FPicture);
    const QSize room = FView->size() - QSize(4, 4);
    // Pictures are shrunk to fit and not enlarged: 200 by 100 in a room of 100 by 100 becomes 100
    // by 50. Before the view has a usable size the picture is left unscaled.
    if (room.width() > 0 && room.height() > 0 && (pm.width() > room.width() || pm.height() > room.height()))
        pm = pm.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    FView->setPixmap(pm);
}

void TcxImage::resizeEvent(QResizeEvent* event)
{
    TcxCustomEdit::resizeEvent(event);
    // Scaled again from FPicture, not from the shrunken pixmap, so detail comes back when the
    // control grows.
    ShowPicture();
}

// ---- progress bar

TcxProgressBar::TcxProgressBar(QWidget* parent) : QWidget(parent), FBar(new QProgressBar(this))
{
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(FBar);
    // QProgressBar counts in whole numbers, so the position is mapped to 0 to 1000, which gives
    // steps of a tenth of a percent for any limits.
    FBar->setRange(0, 1000);
    Apply();
}

void TcxProgressBar::SetPosition(double value)
{
    FPosition = value;
    Apply();
}

void TcxProgressBar::SetMin(double value)
{
    FMin = value;
    Apply();
}

void TcxProgressBar::SetMax(double value)
{
    FMax = value;
    Apply();
}

void TcxProgressBar::SetShowText(bool value) { FBar->setTextVisible(value); }

QString TcxProgressBar::Text() const
{
    const double span = FMax - FMin;
    // A position outside the limits is clamped. The span test avoids a division by zero and keeps
    // qBound from getting its limits in reverse. Limits 0 and 8 with position 3 give 37.5, shown
    // as 38%.
    const double pct = span > 0 ? (qBound(FMin, FPosition, FMax) - FMin) * 100.0 / span : 0;
    return QString::number(qRound(pct)) + QLatin1Char('%');
}

void TcxProgressBar::Apply()
{
    const double span = FMax - FMin;
    const double part = span > 0 ? (qBound(FMin, FPosition, FMax) - FMin) / span : 0;
    FBar->setValue(qRound(part * 1000));
    // The finished text is set as the format, so the figure shown follows Text() and not Qt's own
    // percentage.
    FBar->setFormat(Text());
}

// ---- data-aware label

class TcxDBLabel::TLink : public TNamedSourceLink {
public:
    explicit TLink(TcxDBLabel* l) : TNamedSourceLink(l), L(l) {}
    TcxDBLabel* L;

protected:
    void ActiveChanged() override { L->UpdateDisplay(); }
    void DataSetChanged() override { L->UpdateDisplay(); }
    void RecordChanged(TField*) override { L->UpdateDisplay(); }
    void EditingChanged() override { L->UpdateDisplay(); }
    void SourceChanged() override { L->UpdateDisplay(); }
};

TcxDBLabel::TcxDBLabel(QWidget* parent) : QLabel(parent), FLink(std::make_unique<TLink>(this)) {}

TcxDBLabel::~TcxDBLabel()
{
    // Done in the body, while the label's members still exist. The link must not reach
    // UpdateDisplay on a label whose other parts are already gone.
    FLink.reset();
}

TDataSource* TcxDBLabel::DataSource() const { return FLink->DataSource(); }

void TcxDBLabel::SetDataSource(TDataSource* source) { FLink->SetSource(source); }
QString TcxDBLabel::DataSourceName() const { return FLink->SourceName(); }
void TcxDBLabel::SetDataSourceName(const QString& name) { FLink->SetSourceName(name); }

void TcxDBLabel::SetDataField(const QString& name)
{
    FDataField = name;
    UpdateDisplay();
}

void TcxDBLabel::UpdateDisplay()
{
    // The pointer is null once the destructor has reset it, and a late event or notice can still
    // lead here.
    if (!FLink)
        return;
    TDataSet* ds = FLink->DataSet();
    // An open data set without records gives a blank label, so no text is read where there is no
    // current record.
    TField* f = ds && ds->Active() && !FDataField.isEmpty() && !ds->IsEmpty() ? ds->FindField(FDataField) : nullptr;
    setText(f ? f->DisplayText() : QString());
}

bool TcxDBLabel::event(QEvent* event)
{
    if (MayResolve(event) && FLink && !DataSource())
        FLink->Resolve();
    return QLabel::event(event);
}
