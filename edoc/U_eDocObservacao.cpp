/*
 * Edits one observation text in a data-bound memo and writes it to the documents chosen in the
 * calling window. The kind string set beforehand picks both the UPDATE statement and where the
 * target rows come from: a selection asked of the window, or the current row of the data source
 * for "mdf". Saving runs from B_GravaClick through gravaObservacoes to gravar, which wraps the
 * updates in one transaction. The database, kind and sources must be set before saving, because a
 * missing one ends the save without writing.
 */
#include "edoc/U_eDocObservacao.h"

#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

#include <QLabel>
#include <QTextCursor>
#include <QVBoxLayout>

namespace talvo::edoc {

TF_eDocObservacao* F_eDocObservacao = nullptr;
// Default factory, replaceable by assignment. Ownership passes to the caller, who sees only the
// IEditorObservacao interface.
std::function<std::unique_ptr<IEditorObservacao>(QWidget*)> criarEditorObservacao = [](QWidget* dono) {
    return std::unique_ptr<IEditorObservacao>(std::make_unique<TF_eDocObservacao>(dono));
};

// The match is exact and case-sensitive: "ne" updates nota_entrada, while "NE" or an empty kind
// falls through to nota_saida. The key must equal the placeholder in the SQL, since callers bind
// by that name.
GravacaoObservacao gravacaoObservacao(const QString& tipo)
{
    if (tipo == QLatin1String("ne"))
        return {QStringLiteral(" begin  update talvo_mat.nota_entrada set observacoes_adicionais = :observacoes"
                               "  where id_nota_fiscal = :id_nota_fiscal;  end; "),
                QStringLiteral("id_nota_fiscal")};
    if (tipo == QLatin1String("ct"))
        return {QStringLiteral(" begin  update talvo_fis.cte set observacoes_gerais = :observacoes"
                               "  where id_cte = :id_cte;  end; "),
                QStringLiteral("id_cte")};
    if (tipo == QLatin1String("mdf"))
        return {QStringLiteral(" begin  update talvo_fis.mdfe set informacao_complementar = :observacoes"
                               "  where id_mdfe = :id_mdfe;  end; "),
                QStringLiteral("id_mdfe")};
    return {QStringLiteral(" begin  update talvo_mat.nota_saida set observacoes_corpo = :observacoes"
                           "  where id_nota_fiscal = :id_nota_fiscal;  end; "),
            QStringLiteral("id_nota_fiscal")};
}

TF_eDocObservacao::TF_eDocObservacao(QWidget* parent) : framework::TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_eDocObservacao"));
    SetCaption(QStringLiteral("Observações"));
    B_Novo->setVisible(false);
    dsObservacoes_ = new dataaware::DataSource(this);
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    Label1 = new QLabel(QStringLiteral("Observações"), corpo);
    Label1->setObjectName(QStringLiteral("Label1"));
    DBMemo1 = new dataaware::TDBMemo(corpo);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(dsObservacoes_);
    // The data set handed in must therefore have an OBSERVACOES column.
    DBMemo1->SetDataField(QStringLiteral("OBSERVACOES"));
    v->addWidget(Label1);
    v->addWidget(DBMemo1, 1);
    formLayout()->addWidget(corpo, 1);
    FirstTabField = DBMemo1;
    resize(560, 320);
}

// The query is kept twice: the DataSource feeds the memo, and the raw pointer later supplies
// ID_MDFE.
void TF_eDocObservacao::prc_set_dsObservacoes(db::Query* p_dataSource)
{
    _dataSource = p_dataSource;
    dsObservacoes_->SetDataSet(p_dataSource);
}

// Takes only the connection from the query. A null query clears it, and gravar then does nothing.
void TF_eDocObservacao::setDatabase(db::Query* consulta)
{
    prc_set_database(consulta ? consulta->GetDatabase() : nullptr);
}

void TF_eDocObservacao::FormShow(QObject* Sender)
{
    framework::TF_DetailGrid5::FormShow(Sender);
    // Situation "C" leaves the text readable but not editable.
    DBMemo1->SetReadOnly(_situacao == QLatin1String("C"));
    DBMemo1->moveCursor(QTextCursor::End);
}

void TF_eDocObservacao::B_GravaClick(QObject*)
{
    gravaObservacoes();
    Close();
}

// The kinds tested here must stay in step with gravacaoObservacao, which chooses the statement
// from the same string. The selection is fetched at save time, not when the window opens.
void TF_eDocObservacao::gravaObservacoes()
{
    if (_tipoObservacao == QLatin1String("ne"))
        gravarObservacaoEntrada(_telaEdoc ? _telaEdoc->selecionarNFe() : nullptr);
    else if (_tipoObservacao == QLatin1String("ct"))
        gravarObservacaoCTe(_telaEdoc ? _telaEdoc->selecionarCTe() : nullptr);
    else if (_tipoObservacao == QLatin1String("mdf"))
        gravarObservacaoMDFe();
    else
        gravarObservacaoSaida(_telaEdoc ? _telaEdoc->selecionarNFe() : nullptr);
}

void TF_eDocObservacao::gravarSelecao(db::Query* selecao, const QString& documento, bool contarAteOFim)
{
    if (!selecao || !selecao->Active())
        return;
    // Moving to the last row first lets RecordCount cover the whole selection; the loop below
    // starts again from the first row.
    if (contarAteOFim)
        selecao->Last();
    selecao->First();
    if (selecao->RecordCount() > 1) {
        const QString pergunta = QStringLiteral("Atenção! Existe mais de uma %1 selecionada. Esta observação será "
                                                "aplicada em todas %1´s selecionadas.")
                                     .arg(documento)
            + QLatin1Char('\r') + QStringLiteral("Cofirma a operação?");
        // "No" is the default button, and any answer but "Yes" leaves before a transaction starts.
        if (ui::MessageBox(pergunta, QStringLiteral("Atenção"), ui::MB_YESNO | ui::MB_ICONWARNING | ui::MB_DEFBUTTON2)
            != ui::IDYES)
            return;
    }
    const GravacaoObservacao g = gravacaoObservacao(_tipoObservacao);
    gravar([&](db::Query& q) {
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            // The same name serves as parameter and as selection column, so the selection must
            // carry id_nota_fiscal or id_cte.
            q.ParamByName(g.chave)->SetValue(selecao->FieldByName(g.chave)->Value());
            q.ParamByName(QStringLiteral("observacoes"))->SetAsString(DBMemo1->Text());
            q.ExecSQL();
        }
    });
}

// The manifest shown in the data source: one row, no question.
void TF_eDocObservacao::gravarObservacaoMDFe()
{
    if (!_dataSource || !_dataSource->Active() || _dataSource->IsEmpty())
        return;
    const QVariant id = _dataSource->FieldByName(QStringLiteral("ID_MDFE"))->Value();
    gravar([&](db::Query& q) {
        q.ParamByName(QStringLiteral("id_mdfe"))->SetValue(id);
        q.ParamByName(QStringLiteral("observacoes"))->SetAsString(DBMemo1->Text());
        q.ExecSQL();
    });
}

// Prepares the statement once and lets the callback bind and execute it as often as needed. If the
// third of five rows throws, the rollback also undoes the first two.
void TF_eDocObservacao::gravar(const std::function<void(db::Query&)>& executar)
{
    db::Database* banco = _database;
    if (!banco)
        return;
    try {
        // A transaction already open is joined, and the commit or rollback below ends it as well.
        if (!banco->InTransaction())
            banco->StartTransaction();
        db::Query q;
        q.SetDatabase(banco);
        q.SQL().setLines({gravacaoObservacao(_tipoObservacao).sql});
        executar(q);
        banco->Commit();
    } catch (const std::exception& e) {
        // Checked because StartTransaction itself may have thrown, leaving nothing to roll back.
        if (banco->InTransaction())
            banco->Rollback();
        // The exception stops here: the user sees its text and the caller continues normally.
        ui::MessageDlg(QStringLiteral("Problemas ao gravar Observações!") + QLatin1Char('\r')
                           + QString::fromUtf8(e.what()),
                       ui::mtError, {ui::mbOK});
    }
}

} // namespace talvo::edoc
