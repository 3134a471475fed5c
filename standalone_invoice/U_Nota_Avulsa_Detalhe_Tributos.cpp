// The tax-line page of the stand-alone invoice editor: the list of the note's
// outgoing tax lines, their generation by the database, the defaults and checks of a
// line typed by hand, and the lock of generated lines of an NF-e company.

#include "frame/U_RotinasBanco.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/PesquisaNotaAvulsa.h"
#include "standalone_invoice/RegrasNotaAvulsa.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Tributacao.h"

namespace talvo::standalone_invoice {

// Prepares the tax-line page: the SQL that saves a line, the grid, the captions, the events and
// the line editor. The editor reads DS_Tributacao in its constructor, so that data source must
// exist before this runs.
void TF_Nota_Avulsa_Detalhe::criaTributacao()
{
    // One list feeds both statements. It is split on a comma plus one space, so that exact
    // separator matters: a different spacing would end up inside the parameter names. Names and
    // descriptions shown in the grid are absent because they are not saved with the line.
    const QString colunas = QStringLiteral(
        "SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, "
        "CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES, ALIQUOTA_ICMS_CORRESP");
    QStringList valores, atribuicoes;
    for (QString c : colunas.split(QStringLiteral(", "))) {
        valores << QLatin1Char(':') + c;
        // Both %1 marks are replaced by the one arg call, so ALIQUOTA becomes "ALIQUOTA =
        // :ALIQUOTA" here and ":ALIQUOTA" in the insert.
        atribuicoes << QStringLiteral("%1 = :%1").arg(c);
    }
    UPD_Tributacao->InsertSQL().setLines({QStringLiteral("INSERT INTO talvo_fis.tributacao_saida"),
                                          QStringLiteral("  (") + colunas + QStringLiteral(")"),
                                          QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")")});
    UPD_Tributacao->ModifySQL().setLines({QStringLiteral("UPDATE talvo_fis.tributacao_saida SET"),
                                          QStringLiteral("  ") + atribuicoes.join(QStringLiteral(", ")),
                                          QStringLiteral(" WHERE sequencial_tributacao_saida = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA")});
    DBGrid3->SetColumns({
        {"CODIGO_NOME_NATUREZA_OPERACAO", "Natureza Operação"}, {"DESCRICAO_TIPO_IMPOSTO", "Tipo Imposto"},
        {"DESCRICAO_TIPO_TRIBUTACAO", "Tipo Tributação"}, {"BASE_CALCULO", "Base Cálculo"},
        {"ALIQUOTA", "Alíquota"}, {"IMPOSTO_DEBITADO", "Imposto Debitado"},
    });
    B_Adiciona_Trib->SetCaption(QStringLiteral("Adi&ciona"));
    B_Adiciona_Trib->SetHint(QStringLiteral("Adiciona Tributação"));
    B_Modifica_Trib->SetCaption(QStringLiteral("Modi&fica"));
    B_Exclui_Trib->SetCaption(QStringLiteral("Exclu&i   "));
    b_ReprocessaTributacao->SetCaption(QStringLiteral("Re&processar"));
    b_ReprocessaTributacao->SetHint(QStringLiteral("Exclui Tributação e Gera Novamente"));
    Adiciona3->SetCaption(QStringLiteral("A&diciona"));
    Modifica3->SetCaption(QStringLiteral("M&odifica"));
    Modifica3->setShortcut(QKeySequence(Qt::Key_Return));
    Exclui3->SetCaption(QStringLiteral("E&xclui"));
    Reprocessar1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));

    // The display formats are set again after each open, and so is the lock of the current line,
    // since GerarTributacaoNota closes and reopens this query.
    Q_Tributacao->AfterOpen = [this](db::DataSet& d) {
        for (const char* c : {"BASE_CALCULO", "IMPOSTO_DEBITADO"})
            d.FieldByName(QString::fromLatin1(c))->SetDisplayFormat(QStringLiteral(",0.00"));
        d.FieldByName(QStringLiteral("ALIQUOTA"))->SetDisplayFormat(QStringLiteral(",0.0000"));
        // The first line is current without a scroll.
        Q_TributacaoAfterScroll(d);
    };
    Q_Tributacao->AfterInsert = [this](db::DataSet& d) { Q_TributacaoAfterInsert(d); };
    Q_Tributacao->BeforePost = [this](db::DataSet& d) { Q_TributacaoBeforePost(d); };
    Q_Tributacao->AfterScroll = [this](db::DataSet& d) { Q_TributacaoAfterScroll(d); };
    B_Adiciona_Trib->OnClick = [this](QObject* s) { B_Adiciona_TribClick(s); };
    B_Modifica_Trib->OnClick = [this](QObject* s) { B_Modifica_TribClick(s); };
    B_Exclui_Trib->OnClick = [this](QObject* s) { B_Exclui_TribClick(s); };
    b_ReprocessaTributacao->OnClick = [this](QObject* s) { b_ReprocessaTributacaoClick(s); };
    // The menu items go through the buttons and test their enabled state, so the lock set by
    // Q_TributacaoAfterScroll holds for menu, shortcut and double click alike.
    Adiciona3->OnClick = [this](QObject*) { if (B_Adiciona_Trib->isEnabled()) B_Adiciona_Trib->Click(); };
    Modifica3->OnClick = [this](QObject*) { if (B_Modifica_Trib->isEnabled()) B_Modifica_Trib->Click(); };
    Exclui3->OnClick = [this](QObject*) { if (B_Exclui_Trib->isEnabled()) B_Exclui_Trib->Click(); };
    Reprocessar1->OnClick = [this](QObject*) {
        if (b_ReprocessaTributacao->isEnabled())
            b_ReprocessaTributacao->Click();
    };
    DBGrid3->OnDblClick = [this](QObject*) {
        if (B_Modifica_Trib->isEnabled())
            B_Modifica_Trib->Click();
    };
    F_Nota_Avulsa_Detalhe_Tributacao = new TF_Nota_Avulsa_Detalhe_Tributacao(this);
}

// Has the database generate the note's tax lines and reloads the list. An NF-e company generates
// on every call. Otherwise the note's current lines decide: if there are some, it generates; if
// there are none, it does so only when reprocesso is 1 and the user agrees. With no lines and
// reprocesso 0, the list is just reloaded.
void TF_Nota_Avulsa_Detalhe::GerarTributacaoNota(int reprocesso)
{
    const QVariant chave = lista_->Q_Nota_Saida->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
    // The query is closed before its parameter changes, so that Open runs it again for this note.
    auto reabre = [&] {
        Q_Tributacao->Close();
        Q_Tributacao->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(chave);
        Q_Tributacao->Open();
    };
    auto gera = [&] {
        Q_Gera_Tributacao->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(chave);
        Q_Gera_Tributacao->ExecSQL();
    };
    if (utiliza_nfe == 1) {
        gera();
    } else {
        reabre();
        if (!Q_Tributacao->IsEmpty())
            gera();
        else if (reprocesso == 1
                 && ui::MessageDlg(QStringLiteral("Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?"),
                                   ui::mtInformation, {ui::mbYes, ui::mbNo})
                        == ui::mrYes)
            gera();
    }
    // The lines are generated in the database, outside this dataset, so the list has to be read
    // again to show them. This is also reached when the user declines.
    reabre();
}

void TF_Nota_Avulsa_Detalhe::B_Adiciona_TribClick(QObject*)
{
    // The note is dealt with before the line, whose defaults take the note's key from the current
    // row of Q_Nota_Saida.
    gravaEMantemEdicao();
    db::Query* q = Q_Tributacao;
    F_Nota_Avulsa_Detalhe_Tributacao->NovoRegistro(q);
}

void TF_Nota_Avulsa_Detalhe::B_Modifica_TribClick(QObject*)
{
    // The button can be enabled over an empty list, because the lock looks at the line's origin
    // and the note's state and not at whether there is a line.
    if (Q_Tributacao->IsEmpty())
        return;
    db::Query* q = Q_Tributacao;
    F_Nota_Avulsa_Detalhe_Tributacao->AlteraRegistro(q);
}

void TF_Nota_Avulsa_Detalhe::B_Exclui_TribClick(QObject*)
{
    if (Q_Tributacao->IsEmpty())
        return;
    db::Query* q = Q_Tributacao;
    F_Nota_Avulsa_Detalhe_Tributacao->ExcluiRegistro(q);
}

void TF_Nota_Avulsa_Detalhe::b_ReprocessaTributacaoClick(QObject*)
{
    // Same order as when adding a line: the note first, then the generation, which works in the
    // database from the note's key.
    gravaEMantemEdicao();
    GerarTributacaoNota(1);
}

// Gives a new line its key, its note and neutral amounts. The key is drawn at insert time and not
// at save, so a line that is cancelled can leave a gap in the numbering.
void TF_Nota_Avulsa_Detalhe::Q_TributacaoAfterInsert(db::DataSet& d)
{
    d.FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_SAIDA"))
        ->SetAsLargeInt(frame::ProximoValorSequencia(QStringLiteral("talvo_fis.sq_tributacao_saida")));
    d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
        ->SetValue(lista_->Q_Nota_Saida->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    // Code 1 is Tributado, the first item of the editor's treatment group, so a new line opens
    // with its rate free to type.
    d.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"))->SetAsInteger(1);
    for (const char* c : {"BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO"})
        d.FieldByName(QString::fromLatin1(c))->SetAsFloat(0);
}

// Last gate before a line is saved. It repeats the nature rules of the editor's DBEdit1Exit, which
// lets a blank code pass and runs only when that edit is left. It has no test of the dataset's
// state, so changed lines go through the same checks as new ones.
void TF_Nota_Avulsa_Detalhe::Q_TributacaoBeforePost(db::DataSet& d)
{
    auto* editor = F_Nota_Avulsa_Detalhe_Tributacao;
    // The focus moves only if the nature edit is visible and enabled, since a post may come while
    // the editor is closed. Abort then stops the post; the checks below have no return of their
    // own and depend on it.
    auto recusa = [editor](const char* texto, bool focoNatureza) {
        ui::MessageDlg(QString::fromUtf8(texto), ui::mtError, {ui::mbOK});
        if (focoNatureza && editor->DBEdit1->isVisible() && editor->DBEdit1->isEnabled())
            editor->DBEdit1->setFocus();
        ui::Abort();
    };
    ReabreUF();
    const QString ufNota = Q_UF->FieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR"))->AsString();
    const QString ufEmpresa = lista_->Q_Empresa->FieldByName(QStringLiteral("UF"))->AsString();
    // The code as typed in the editor's nature edit: a text that is not a number stops here.
    const QString digitado = editor->DBEdit1->text().trimmed();
    const double codigo = format::StrToFloat(editor->DBEdit1->text());
    auto natureza = AbreConsulta({QStringLiteral("SELECT /*PRG# 4488*/ CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA, NOME"),
                                  QStringLiteral("  FROM TALVO_MAT.NATUREZA_OPERACAO"),
                                  QStringLiteral(" WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO"),
                                  QStringLiteral("   AND OPERACAO      = 'S' ")},
                                 {{QStringLiteral("CODIGO_NATUREZA_OPERACAO"), codigo}});
    if (natureza->IsEmpty())
        recusa("Natureza de Operação inexistente !", true);
    const QString tipo = natureza->FieldByName(QStringLiteral("TIPO_NATUREZA"))->AsString();
    // The nature must fit the two states. With a company in SP, a client in SP needs DE, one in RJ
    // needs FE and one in EX needs EI. The last test leaves EX out, because EX also differs from
    // SP and would otherwise demand FE.
    if (ufEmpresa == ufNota && tipo != QLatin1String("DE"))
        recusa("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!", true);
    if (ufNota == QLatin1String("EX") && tipo != QLatin1String("EI"))
        recusa("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !", true);
    if (ufEmpresa != ufNota && tipo != QLatin1String("FE") && ufNota != QLatin1String("EX"))
        recusa("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!", true);
    const QString nome = natureza->FieldByName(QStringLiteral("NOME"))->AsString();
    // These fields feed the editor and the grid and are not part of the saved columns. Filling
    // them here lets the list show the line without a new query: code 5102 named Venda reads "5102
    // - Venda".
    d.FieldByName(QStringLiteral("NOME_NATUREZA_OPERACAO"))->SetAsString(nome);
    d.FieldByName(QStringLiteral("CODIGO_NOME_NATUREZA_OPERACAO"))
        ->SetAsString(natureza->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->AsString() + QStringLiteral(" - ") + nome);
    d.FieldByName(QStringLiteral("DESCRICAO_TIPO_TRIBUTACAO"))
        ->SetAsString(DescricaoTipoTributacao(d.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"))->AsInteger()));

    const QVariant tipoImposto = d.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->Value();
    // The type must be an outgoing one registered for the country of the note's company. A blank
    // type equals no row in SQL, so this same test refuses it.
    auto imposto = AbreConsulta(
        {QStringLiteral("SELECT /*PRG# 4488*/ 1 FROM talvo_fis.empresa e, talvo_fis.pais pa, talvo_fis.pais_tipo_imposto pt, TALVO_FIS.tipo_imposto t"),
         QStringLiteral(" WHERE pt.id_pais = pa.id_pais"),
         QStringLiteral("   AND pt.codigo_tipo_imposto = t.codigo_tipo_imposto"),
         QStringLiteral("   AND pa.id_pais = e.id_pais"),
         QStringLiteral("   AND t.saida = 1"),
         QStringLiteral("   AND e.codigo_empresa = :codigo_empresa"),
         QStringLiteral("   AND t.codigo_tipo_imposto = :codigo_tipo_imposto")},
        {{QStringLiteral("codigo_empresa"), lista_->Q_Nota_Saida->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()},
         {QStringLiteral("codigo_tipo_imposto"), tipoImposto}});
    if (imposto->IsEmpty())
        recusa("Tipo imposto inválido !", false);
    // These codes may exist in the country's list and so pass the query above, yet they are closed
    // to manual entry. The editor's search omits the same five, and the two lists must change
    // together.
    if (QList<int>{1, 2, 3, 4, 11}.contains(tipoImposto.toInt()))
        recusa("Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!", false);
}

// Locks changing and deleting for the current line; adding and reprocessing are not touched. With
// utiliza_nfe at 1, a line whose ORIGEM is "A" is locked and one with another origin stays open.
void TF_Nota_Avulsa_Detalhe::Q_TributacaoAfterScroll(db::DataSet& d)
{
    // FindField is used with a null test, so a query without the ORIGEM column simply counts as
    // having no generated lines.
    const db::Field* origem = d.FindField(QStringLiteral("ORIGEM"));
    // A closed note keeps every line locked.
    const bool protegida = (utiliza_nfe == 1 && origem && origem->AsString() == QLatin1String("A"))
        || b_conferir_nota->Caption() == QLatin1String("&Reabrir");
    for (QWidget* w : std::initializer_list<QWidget*>{B_Modifica_Trib, B_Exclui_Trib})
        w->setEnabled(!protegida);
    Modifica3->SetEnabled(!protegida);
    Exclui3->SetEnabled(!protegida);
}

} // namespace talvo::standalone_invoice
