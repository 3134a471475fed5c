/*
 * Lets the user attach files to a payable title, browse the attachments around an entry invoice
 * and open a stored one. The first window edits the editor's own attachment dataset: choosing a
 * file keeps its full path in arquivoAnexado and writes only the file name to the record. The
 * second window is a read-only list that combines the invoice's attachments with those of its
 * titles. A click there goes by the row's type to choose the table, and AbreAnexo then copies the
 * stored content to a temporary file and opens it.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "finance/payables/AnexoTemporario.h"
#include "finance/payables/DetalheApoio.h"
#include "finance/payables/EditorTituloPagar.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Guard.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvo::finance::payables {

using namespace apoio;

// The given statement must return NOME_ARQUIVO and ARQUIVO and take the id as its single
// parameter. The result is the path of the temporary copy, or an empty string when the attachment
// no longer exists, in which case nothing is opened.
QString AbreAnexo(const QString& origem, const QString& sql, const QString& parametro, const QVariant& id)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(sql);
    q.ParamByName(parametro)->SetValue(id);
    q.Open();
    if (q.IsEmpty())
        return QString();
    // The origin goes along with the id because invoice and title attachments are kept in
    // different tables, where the same number can stand for two different files.
    const QString caminho = GravaAnexoTemporario(origem, qlonglong(id.toDouble()),
                                                 q.FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString(),
                                                 q.FieldByName(QStringLiteral("ARQUIVO"))->AsBytes());
    frame::AbreArquivo(caminho);
    return caminho;
}

// ---- the attachment window ----

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(EditorTituloPagar* editor)
    : framework::TF_DetailGrid5(nullptr), editor_(editor)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"));
    SetCaption(QStringLiteral("Título Pagar Detalhe Anexos"));
    // The controls bind to the editor's data source, so what is typed here lands directly in the
    // editor's attachment record. The editor is used at once and must not be null.
    dataaware::DataSource* ds = editor->fonteAnexos();
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    edtArquivo = texto(corpo, "edtArquivo", ds, "NOME_ARQUIVO");
    // The field needs to accept focus because FormShow and B_NovoClick both place the cursor in
    // it; the grey background marks it as filled through the button.
    edtArquivo->setFocusPolicy(Qt::StrongFocus);
    QPalette p = edtArquivo->palette();
    p.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
    edtArquivo->setPalette(p);
    B_Anexo = new dataaware::TSpeedButton(QStringLiteral("B_Anexo"), QStringLiteral("..."), QString(), corpo);
    edtDescricao = new dataaware::TDBMemo(corpo);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->SetDataSource(ds);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    OpenDialogAnexo = new ui::FileDialog(ui::FileRequest::Open, this);
    OpenDialogAnexo->setObjectName(QStringLiteral("OpenDialogAnexo"));
    OpenDialogAnexo->setFilter(QStringLiteral("*.*"));
    g->addWidget(new QLabel(QStringLiteral("Arquivo"), corpo), 0, 0);
    g->addWidget(edtArquivo, 0, 1);
    g->addWidget(B_Anexo, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Descrição"), corpo), 1, 0, Qt::AlignTop);
    g->addWidget(edtDescricao, 1, 1, 1, 2);
    formLayout()->addWidget(corpo, 1);
    B_Anexo->OnClick = [this](QObject* s) { B_AnexoClick(s); };
    f3(*edtArquivo, B_Anexo);
    // The description holds at most 250 characters.
    connect(edtDescricao, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = edtDescricao->toPlainText();
        // Setting the text fires this signal again; the second pass finds exactly 250 characters
        // and stops. A pasted text of 253 loses its last three, and typing in the middle of a full
        // text drops characters from its end. The cursor is moved because setPlainText sends it
        // back to the start.
        if (t.size() > 250) {
            edtDescricao->setPlainText(t.left(250));
            edtDescricao->moveCursor(QTextCursor::End);
        }
    });
    resize(520, 240);
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(QObject* Sender)
{
    // The path from an earlier showing is dropped, so a file chosen then can't be taken for the
    // one of the current record.
    arquivoAnexado.clear();
    edtArquivo->setFocus(Qt::OtherFocusReason);
    TF_DetailGrid5::FormShow(Sender);
}

// Cancelling the dialog leaves the path, the focus and the record as they were.
void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(QObject*)
{
    if (!OpenDialogAnexo->Execute())
        return;
    arquivoAnexado = OpenDialogAnexo->FileName();
    edtDescricao->setFocus(Qt::OtherFocusReason);
    db::Query* q = editor_->anexosTitulo();
    // A field can be written only while the record is being edited or inserted, so a browsed
    // record is put into edit first.
    if (!editando(q))
        q->Edit();
    // The record gets the name without its folder: /docs/boleto.pdf is stored as boleto.pdf, and
    // the full path stays in arquivoAnexado.
    q->FieldByName(QStringLiteral("NOME_ARQUIVO"))->SetAsString(QFileInfo(arquivoAnexado).fileName());
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(QObject* Sender)
{
    edtArquivo->setFocus(Qt::OtherFocusReason);
    TF_DetailGrid5::B_NovoClick(Sender);
}

// ---- the entry invoice's attachments ----

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* parent)
    : framework::TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"));
    SetCaption(QStringLiteral("Titulo Pagar Detalhe Anexos Nota Entrada"));
    B_Sair->setToolTip(QStringLiteral("Sair da Tela"));
    // Select list shared by the three title branches. A union matches columns by position, so the
    // nulls stand in for the two columns only invoices have, and any change must be made in the
    // invoice branch as well.
    const QString titulo = QStringLiteral(
        "SELECT 'T' TIPO, 'Título' || ' - ' || TP.NUMERO_TITULO ORIGEM, TPA.DESCRICAO, TPA.NOME_ARQUIVO, "
        "NULL ID_NOTA_ENTRADA_ANEXOS, NULL SEQUENCIAL_NOTA_ENTRADA, TPA.ID_TITULO_PAGAR_ANEXOS ID_ANEXO");
    // Four sources are joined: the invoice's own files, then titles linked directly, through
    // VENCIMENTOS_NOTA and through an ACERTO. UNION ALL doesn't remove duplicates, so the direct
    // branch excludes what the later ones cover. A single VENCIMENTOS_NOTA row for the invoice
    // switches that branch off entirely, while the ACERTO test works title by title.
    Q_NotaEntradaAnexos = novaConsulta(
        this, "Q_NotaEntradaAnexos",
        {QStringLiteral("SELECT /*PRG #4044*/ 'N' TIPO, 'Nota Entrada' ORIGEM, NEA.DESCRICAO, NEA.NOME_ARQUIVO, "
                        "NEA.ID_NOTA_ENTRADA_ANEXOS, NEA.SEQUENCIAL_NOTA_ENTRADA, NEA.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO"),
         QStringLiteral("  FROM TALVO_MAT.NOTA_ENTRADA_ANEXOS NEA"),
         QStringLiteral(" WHERE NEA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
         QStringLiteral("UNION ALL"),
         titulo,
         QStringLiteral("  FROM TALVO_FIN.TITULO_PAGAR TP, TALVO_FIN.TITULO_PAGAR_ANEXOS TPA"),
         QStringLiteral(" WHERE TP.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
         QStringLiteral("   AND TPA.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM TALVO_MAT.VENCIMENTOS_NOTA VN"),
         QStringLiteral("                    WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)"),
         QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM TALVO_PEC.ACERTO_FORMA_PAGAMENTO AFP"),
         QStringLiteral("                    WHERE AFP.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)"),
         QStringLiteral("UNION ALL"),
         titulo,
         QStringLiteral("  FROM TALVO_MAT.VENCIMENTOS_NOTA VN, TALVO_FIN.TITULO_PAGAR TP, TALVO_FIN.TITULO_PAGAR_ANEXOS TPA"),
         QStringLiteral(" WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
         QStringLiteral("   AND TP.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("   AND TPA.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("UNION ALL"),
         titulo,
         QStringLiteral("  FROM TALVO_PEC.ACERTO A, TALVO_PEC.ACERTO_NOTA_FISCAL ANF, TALVO_PEC.ACERTO_FORMA_PAGAMENTO AFP,"),
         QStringLiteral("       TALVO_FIN.TITULO_PAGAR TP, TALVO_FIN.TITULO_PAGAR_ANEXOS TPA"),
         QStringLiteral(" WHERE ANF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
         QStringLiteral("   AND A.ID_ACERTO = ANF.ID_ACERTO"),
         QStringLiteral("   AND AFP.ID_ACERTO = A.ID_ACERTO"),
         QStringLiteral("   AND TP.SEQUENCIAL_TITULO_PAGAR = AFP.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("   AND TPA.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR")});
    DS_NotaEntradaAnexos = new dataaware::DataSource(this);
    DS_NotaEntradaAnexos->setObjectName(QStringLiteral("DS_NotaEntradaAnexos"));
    DS_NotaEntradaAnexos->SetDataSet(Q_NotaEntradaAnexos);
    cxGridAnexos = new dataaware::TcxGrid(this);
    cxGridAnexos->setObjectName(QStringLiteral("cxGridAnexos"));
    cxGridAnexos->SetDataSource(DS_NotaEntradaAnexos);
    cxGridAnexos->SetReadOnly(true);
    cxGridAnexos->SetColumns({{QStringLiteral("ORIGEM"), QStringLiteral("Origem")},
                              {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
                              {QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo")}});
    cxGridAnexos->horizontalHeader()->setStretchLastSection(true);
    cxGridAnexos->OnCellClick = [this](QObject* s) {
        // Only the file name column, third in the order given above, opens the attachment; moving
        // the columns means changing this index.
        if (cxGridAnexos->SelectedIndex() == 2)
            cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(s);
    };
    formLayout()->addWidget(cxGridAnexos, 1);
    resize(640, 320);
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(QObject*)
{
    db::Query* q = Q_NotaEntradaAnexos;
    if (!q->Active() || q->IsEmpty())
        return;
    // ID_ANEXO holds the key of either kind of attachment, so it means something only together
    // with TIPO: 'N' points to the invoice table, and the query's other value, 'T', to the title
    // table.
    const QVariant id = q->FieldByName(QStringLiteral("ID_ANEXO"))->Value();
    if (q->FieldByName(QStringLiteral("TIPO"))->AsString() == QLatin1String("N"))
        AbreAnexo(QStringLiteral("nota"),
                  QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM TALVO_MAT.NOTA_ENTRADA_ANEXOS WHERE "
                                 "ID_NOTA_ENTRADA_ANEXOS = :ID_ANEXO"),
                  QStringLiteral("ID_ANEXO"), id);
    else
        AbreAnexo(QStringLiteral("titulo"),
                  QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM TALVO_FIN.TITULO_PAGAR_ANEXOS WHERE "
                                 "ID_TITULO_PAGAR_ANEXOS = :ID_ANEXO"),
                  QStringLiteral("ID_ANEXO"), id);
}

} // namespace talvo::finance::payables
