#include "frame/U_Erro.h"

#include "frame/U_DataModule_Library.h"

#include "platform/dataaware/DataSetModel.h"
#include "platform/db/DataSet.h"
#include "platform/db/DbError.h"
#include "platform/ui/Dialogs.h"
#include "platform/db/Query.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace talvo::frame {

TF_Erro* F_Erro = nullptr;

namespace {

// The label the window in front shows a column under: a field's own display label or
// the title of a grid's column. Empty when the window shows it under no label of its own.
QString rotuloNaJanela(const QString& coluna)
{
    QWidget* janela = QApplication::activeModalWidget();
    if (!janela)
        janela = QApplication::activeWindow();
    if (!janela && QApplication::focusWidget())
        janela = QApplication::focusWidget()->window();
    if (!janela)
        return {};
    for (const db::DataSet* ds : janela->findChildren<db::DataSet*>())
        if (const db::Field* f = ds->FindField(coluna); f && f->DisplayLabel().compare(coluna, Qt::CaseInsensitive) != 0)
            return f->DisplayLabel();
    for (const dataaware::DataSetModel* m : janela->findChildren<dataaware::DataSetModel*>())
        for (const dataaware::ColumnSpec& c : m->columnSpecs())
            if (c.fieldName.compare(coluna, Qt::CaseInsensitive) == 0 && !c.title.isEmpty() &&
                c.title.compare(coluna, Qt::CaseInsensitive) != 0)
                return c.title;
    return {};
}

// The sentence of an over-long value names the table's column; the clerk reads the
// label the window shows it under beside it.
QString comRotulo(const QString& tecnica, const QString& traduzida)
{
    static const QRegularExpression coluna(QStringLiteral("ORA-12899:[^\\n]*\"([^\"]+)\"\\s*\\(actual:"));
    const auto m = coluna.match(tecnica);
    if (!m.hasMatch())
        return traduzida;
    const QString nome = m.captured(1).toUpper();
    const QString campo = QStringLiteral("campo %1:").arg(nome);
    if (!traduzida.contains(campo))
        return traduzida;
    const QString rotulo = rotuloNaJanela(nome);
    if (rotulo.isEmpty())
        return traduzida;
    QString texto = traduzida;
    return texto.replace(campo, QStringLiteral("campo %1 (%2):").arg(rotulo, nome));
}

} // namespace

QString MensagemExcecao(std::exception_ptr E)
{
    try {
        std::rethrow_exception(E);
    } catch (const db::DatabaseError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Exceção desconhecida");
    }
}

TF_Erro::TF_Erro(QWidget* owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("F_Erro"));
    Biblioteca().bind(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 16, 48, 48);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(80, 16, 383, 136);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    QPalette memoPal = Memo1->palette();
    memoPal.setColor(QPalette::Text, QColor(0, 0, 128));
    memoPal.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(memoPal);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("&OK"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setGeometry(384, 164, 79, 28);
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    QPalette buttonPal = SpeedButton1->palette();
    buttonPal.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    SpeedButton1->setPalette(buttonPal);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QStringLiteral("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QStringLiteral("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    // The short cut works while the window is up, not only while the menu is open.
    addAction(Fechar1);
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(Copiarinformaestcnicas1); });
    connect(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(Fechar1); });
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo1->mapToGlobal(at)); });
}

void TF_Erro::showEvent(QShowEvent* event)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ui::Form::showEvent(event);
}

void TF_Erro::paintEvent(QPaintEvent* event)
{
    // The background: white fading into a light blue band at the foot, where the button sits.
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0.0, Qt::white);
    g.setColorAt(0.7, Qt::white);
    g.setColorAt(1.0, QColor(214, 226, 244));
    p.fillRect(rect(), g);
    p.setPen(QColor(0, 0, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    ui::Form::paintEvent(event);
}

void TF_Erro::Translate(QObject* Sender, std::exception_ptr E)
{
    try {
        std::rethrow_exception(E);
    } catch (const std::exception& e) {
        Translate(Sender, e);
    } catch (...) {
        TranslateText(MensagemExcecao(E));
    }
}

void TF_Erro::Translate(QObject*, const std::exception& E)
{
    const auto* dbError = dynamic_cast<const db::DatabaseError*>(&E);
    TranslateText(dbError ? dbError->message() : QString::fromUtf8(E.what()));
}

void TF_Erro::TranslateText(const QString& message)
{
    if (message.contains(QLatin1String("CTB_ONLINE"))) {
        ProcessaInconsistenciasContabeis();
        return;
    }
    sMensagemTecnica = message;
    {
        db::Query q(this);
        q.SetDatabase(&Data_Base());
        q.SQL().Add("select talvo.pkg_erro.mensagem_erro(:1) mensagem from dual");
        q.ParamByName("1")->SetAsString(message);
        q.Open();
        Memo1->setPlainText(comRotulo(message, q.FieldByName("mensagem")->AsString()));
    }
    ShowModal();
}

std::function<void()>& ListaInconsistenciasContabeis()
{
    static std::function<void()> lista;
    return lista;
}

void TF_Erro::ProcessaInconsistenciasContabeis()
{
    {
        db::Query q;
        q.SetDatabase(&Data_Base());
        q.SQL().Add(QStringLiteral("BEGIN") + "  TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;" + "END;");
        q.ExecSQL();
    }
    std::exception_ptr falha;
    try {
        if (const auto lista = ListaInconsistenciasContabeis())
            lista();
    } catch (...) {
        falha = std::current_exception();
    }
    {
        db::Query q;
        q.SetDatabase(&Data_Base());
        q.SQL().Add(QStringLiteral("BEGIN") + "  TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
                    + "  DELETE TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO;" + "END;");
        q.ExecSQL();
    }
    if (falha)
        std::rethrow_exception(falha);
}

void TF_Erro::SpeedButton1Click(QObject*)
{
    setModalResult(ui::mrOk);
}

void TF_Erro::Copiarinformaestcnicas1Click(QObject*)
{
    const QStringList linhas{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                             QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QGuiApplication::clipboard()->setText(linhas.join('\n'));
}

} // namespace talvo::frame
