// The receivable titles page of the stand-alone invoice editor: the note's titles,
// their generation by the database, adding and changing them through the receivables
// window, deleting them, and the comparison of their sum with the note total.

#include "finance/receivables/titles/JanelasVizinhas.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "frame/U_DataModule_Library.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/PesquisaNotaAvulsa.h"
#include "standalone_invoice/RegrasNotaAvulsa.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"

#include <memory>

namespace talvo::standalone_invoice {

namespace {

QVariant campoNota(TF_Nota_Avulsa* lista, const char* nome)
{
    return lista->Q_Nota_Saida->FieldByName(QString::fromLatin1(nome))->Value();
}

} // namespace

void TF_Nota_Avulsa_Detalhe::criaTitulos()
{
    Q_Titulo_Receber->SQL().setLines({
        QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.CODIGO_CLIENTE, T.CODIGO_EMPRESA,"),
        QStringLiteral("       T.CODIGO_EMPRESA_LOCAL CODIGO_EMPRESA_ORIGEM, T.SEQUENCIAL_NOTA_SAIDA, T.DATA_EMISSAO,"),
        QStringLiteral("       T.DATA_VENCIMENTO, T.DATA_VENCIMENTO_ORIGINAL, T.VALOR, T.MULTA, T.MORA_DIARIA,"),
        QStringLiteral("       T.DESCONTO, T.ABATIMENTO, T.DESPESAS, T.DATA_BAIXA, T.VALOR_RECEBIDO, T.CODIGO_TIPO_BAIXA,"),
        QStringLiteral("       T.ID_ESPECIE_COBRANCA, T.SITUACAO, T.CODIGO_INDICE, T.CODIGO_EMPENHO, T.CODIGO_REPRESENTANTE,"),
        QStringLiteral("       ET.CODIGO_ESPECIE, ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,"),
        QStringLiteral("       SUBSTR(T.DESCRICAO_TITULO, 1, 40) DESCRICAO_TITULO,"),
        QStringLiteral("       EMP.DESCRICAO DESCRICAO_EMPENHO, EO.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,"),
        QStringLiteral("       T.DATA_BAIXA DATA_LIQUIDACAO, NVL(T.VALOR - T.VALOR_RECEBIDO, 0) VALOR_LIQUIDO,"),
        QStringLiteral("       I.DESCRICAO DESCRICAO_INDICE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA"),
        QStringLiteral("  FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER RT"),
        QStringLiteral(" INNER JOIN TALVO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  LEFT JOIN TALVO_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN TALVO_GER.EMPENHO EMP ON EMP.CODIGO_EMPENHO = T.CODIGO_EMPENHO"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.EMPRESA EO ON EO.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL"),
        QStringLiteral("  LEFT JOIN TALVO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"),
        QStringLiteral("  LEFT JOIN TALVO_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
        QStringLiteral(" WHERE RT.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO"),
    });
    DBGrid2->SetColumns({
        {"CODIGO_ESPECIE", "Esp."}, {"NUMERO_TITULO", "Título"}, {"CODIGO_CLIENTE", "Cliente"},
        {"CODIGO_EMPENHO", "Empenho"}, {"DATA_EMISSAO", "Emissão"}, {"DATA_VENCIMENTO", "Vencimento"},
        {"DATA_VENCIMENTO_ORIGINAL", "Venc. Original"}, {"VALOR", "Valor"}, {"DATA_LIQUIDACAO", "Data Liquidação"},
        {"DATA_BAIXA", "Data Baixa"}, {"VALOR_RECEBIDO", "Valor Baixa"}, {"CODIGO_TIPO_BAIXA", "Tipo Baixa"},
    });
    b_add_titulo->SetCaption(QStringLiteral("A&diciona"));
    b_add_titulo->SetHint(QStringLiteral("Adiciona Título"));
    b_modifica_titulo->SetCaption(QStringLiteral("M&odifica"));
    b_modifica_titulo->SetHint(QStringLiteral("Modifica Título"));
    b_exclui_titulo->SetCaption(QStringLiteral("E&xclui   "));
    b_exclui_titulo->SetHint(QStringLiteral("Exclui Título"));
    Modifica2->setShortcut(QKeySequence(Qt::Key_Return));
    Q_Titulo_Receber->AfterOpen = [this](db::DataSet& d) { Q_Titulo_ReceberAfterOpen(d); };
    b_add_titulo->OnClick = [this](QObject* s) { b_add_tituloClick(s); };
    b_modifica_titulo->OnClick = [this](QObject* s) { b_modifica_tituloClick(s); };
    b_exclui_titulo->OnClick = [this](QObject* s) { b_exclui_tituloClick(s); };
    Adiciona2->OnClick = [this](QObject*) { if (b_add_titulo->isEnabled()) b_add_titulo->Click(); };
    Modifica2->OnClick = [this](QObject*) { if (b_modifica_titulo->isEnabled()) b_modifica_titulo->Click(); };
    Exclui2->OnClick = [this](QObject*) { if (b_exclui_titulo->isEnabled()) b_exclui_titulo->Click(); };
    DBGrid2->OnDblClick = [this](QObject*) {
        if (b_modifica_titulo->isEnabled())
            b_modifica_titulo->Click();
    };
}

void TF_Nota_Avulsa_Detalhe::Q_Titulo_ReceberAfterOpen(db::DataSet& d)
{
    for (const char* c : {"VALOR", "VALOR_RECEBIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"})
        if (db::Field* f = d.FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    const bool vazia = d.IsEmpty();
    if (vazia) {
        if (campoNota(lista_, "SITUACAO").toString() != QLatin1String("I")) {
            DBEdit1->setEnabled(true);
            b_cliente->SetEnabled(true);
        }
    } else if (b_cliente->isEnabled()) {
        b_cliente->SetEnabled(false);
        DBEdit1->setEnabled(false);
    }
    b_modifica_titulo->SetEnabled(!vazia);
    b_exclui_titulo->SetEnabled(!vazia);
    Modifica2->SetEnabled(!vazia);
    Exclui2->SetEnabled(!vazia);
}

void TF_Nota_Avulsa_Detalhe::VerificaTitulosCliente()
{
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(campoNota(lista_, "SEQUENCIAL_NOTA_SAIDA"));
    Q_Titulo_Receber->Open();
    const bool livre = Q_Titulo_Receber->RecordCount() < 1 && campoNota(lista_, "SITUACAO").toString() != QLatin1String("I");
    if (livre || Q_Titulo_Receber->RecordCount() >= 1) {
        DBEdit1->setEnabled(livre);
        b_cliente->SetEnabled(livre);
    }
}

void TF_Nota_Avulsa_Detalhe::GeraTitulosPagina()
{
    const QVariant chave = campoNota(lista_, "SEQUENCIAL_NOTA_SAIDA");
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(chave);
    Q_Titulo_Receber->Open();
    if (vObrigatorioTituloReceber != 2 && Q_Titulo_Receber->IsEmpty()) {
        Q_Gera_Titulo->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(chave);
        Q_Gera_Titulo->ExecSQL();
        Q_Titulo_Receber->Close();
        Q_Titulo_Receber->Open();
    }
}

void TF_Nota_Avulsa_Detalhe::OfereceGerarTitulos()
{
    if (vObrigatorioTituloReceber == 2 || campoNota(lista_, "SEQUENCIAL_CONDICAO_PAGAMENTO").isNull()
        || campoNota(lista_, "ID_ESPECIE_COBRANCA").isNull())
        return;
    const QVariant chave = campoNota(lista_, "SEQUENCIAL_NOTA_SAIDA");
    auto q = AbreConsulta({QStringLiteral("SELECT /*PRG# 4488*/ * FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER"),
                           QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA")},
                          {{QStringLiteral("NOTA_SAIDA"), chave}});
    if (!q->IsEmpty())
        return;
    if (ui::MessageDlg(QStringLiteral("Não existe título gerado para esta nota! Deseja gerar um título neste momento?"),
                       ui::mtConfirmation, {ui::mbYes, ui::mbNo})
        != ui::mrYes)
        return;
    Q_Gera_Titulo->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(chave);
    Q_Gera_Titulo->ExecSQL();
}

void TF_Nota_Avulsa_Detalhe::Total_Titulo()
{
    if (vObrigatorioTituloReceber == 2)
        return;
    const QVariant chave = campoNota(lista_, "SEQUENCIAL_NOTA_SAIDA");
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(chave);
    Q_Titulo_Receber->Open();
    auto q = AbreConsulta({QStringLiteral("SELECT /*PRG# 4488*/ SUM(T.valor) TOTAL FROM TALVO_FIN.Titulo_Receber T, talvo_fin.relacionamento_titulo_receber r "),
                           QStringLiteral(" WHERE T.sequencial_titulo_receber = r.sequencial_titulo_receber"),
                           QStringLiteral("   AND r.sequencial_nota_saida = :sequencial_nota")},
                          {{QStringLiteral("sequencial_nota"), chave}});
    const double soma = q->FieldByName(QStringLiteral("TOTAL"))->AsFloat();
    const double total = campoNota(lista_, "VALOR_TOTAL").toDouble();
    if (!TitulosConferem(soma, total))
        ui::MessageDlg(QStringLiteral("AVISO: O valor total das duplicatas ( %1 ) não confere com o total da nota ( %2 ) !")
                           .arg(FormataValorTitulo(soma), FormataValorTitulo(total)),
                       ui::mtInformation, {ui::mbOK});
}

void TF_Nota_Avulsa_Detalhe::TituloReceberAfterInsert(db::DataSet& d)
{
    if (finance::F_Titulo_Receber_Novo)
        finance::F_Titulo_Receber_Novo->Q_Titulo_ReceberAfterInsert(d);
    d.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(lista_->Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    d.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(campoNota(lista_, "CODIGO_CLIENTE"));
    d.FieldByName(QStringLiteral("ORIGEM"))->SetAsString(QStringLiteral("F"));
    d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(campoNota(lista_, "SEQUENCIAL_NOTA_SAIDA"));
    if (db::Field* especie = d.FindField(QStringLiteral("CODIGO_ESPECIE")))
        especie->SetAsString(QStringLiteral("DUP"));
    d.FieldByName(QStringLiteral("CODIGO_INDICE"))->SetValue(campoNota(lista_, "CODIGO_INDICE"));
}

namespace {

// The receivables window over one title (or none), with this editor's defaults for a
// new title; released when the step ends.
void comJanelaTitulos(TF_Nota_Avulsa_Detalhe& detalhe, const QVariant& chave, bool todos,
                      const std::function<void(finance::TF_Titulo_Receber_Novo&)>& passo)
{
    // The title posted there is related to the list's current note.
    TF_Nota_Avulsa* lista = detalhe.lista();
    const finance::VizinhaEnquanto<std::function<finance::NotaCorrente()>> nota(
        finance::Vizinhas().F_Nota_Avulsa,
        [lista] { return finance::NotaCorrente{campoNota(lista, "SEQUENCIAL_NOTA_SAIDA").toDouble(), 0}; });
    auto janela = std::make_unique<finance::TF_Titulo_Receber_Novo>(&detalhe);
    janela->avulsa = true;
    janela->vSeqNotaSaida = campoNota(detalhe.lista(), "SEQUENCIAL_NOTA_SAIDA").toDouble();
    db::Query* q = janela->Q_Titulo_Receber;
    q->Close();
    q->ParamByName(QStringLiteral("EMPRESA"))->SetValue(detalhe.lista()->Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    q->ParamByName(QStringLiteral("CHAVE"))->SetValue(chave);
    const QString sn = todos ? QStringLiteral("S") : QStringLiteral("N");
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q->ParamByName(QString::fromLatin1(p))->SetAsString(sn);
    q->Open();
    q->AfterInsert = [&detalhe](db::DataSet& d) { detalhe.TituloReceberAfterInsert(d); };
    passo(*janela);
}

} // namespace

void TF_Nota_Avulsa_Detalhe::b_add_tituloClick(QObject*)
{
    if (!b_add_titulo->isEnabled())
        return;
    gravaEMantemEdicao();
    if (vObrigatorioTituloReceber == 2) {
        ui::MessageDlg(QStringLiteral("Atenção! Para esta Categoria de Saída está configurado que não é permitido "
                                      "lançamento de Título a Receber! Verifique!"),
                       ui::mtWarning, {ui::mbOK});
        return;
    }
    comJanelaTitulos(*this, -1, false, [](finance::TF_Titulo_Receber_Novo& j) { j.B_Novo->Click(); });
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->Open();
    Total_Titulo();
}

void TF_Nota_Avulsa_Detalhe::b_modifica_tituloClick(QObject*)
{
    if (!b_modifica_titulo->isEnabled())
        return;
    if (Q_Titulo_Receber->Active() && !Q_Titulo_Receber->IsEmpty()) {
        comJanelaTitulos(*this, Q_Titulo_Receber->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->Value(), true,
                         [](finance::TF_Titulo_Receber_Novo& j) { j.B_Altera->Click(); });
        Q_Titulo_Receber->Close();
        Q_Titulo_Receber->Open();
    }
    Total_Titulo();
}

void TF_Nota_Avulsa_Detalhe::b_exclui_tituloClick(QObject*)
{
    if (!b_exclui_titulo->isEnabled() || Q_Titulo_Receber->IsEmpty())
        return;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("BEGIN"),
                      QStringLiteral("  DELETE /*PRG# 4488*/ FROM talvo_fin.relacionamento_titulo_receber"),
                      QStringLiteral("   WHERE sequencial_titulo_receber = :sequencial_titulo_receber;"),
                      QStringLiteral("  DELETE /*PRG# 4488*/ FROM talvo_fin.titulo_receber"),
                      QStringLiteral("   WHERE sequencial_titulo_receber = :sequencial_titulo_receber;"),
                      QStringLiteral("  COMMIT;"),
                      QStringLiteral("END;")});
    q.ParamByName(QStringLiteral("sequencial_titulo_receber"))
        ->SetValue(Q_Titulo_Receber->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->Value());
    q.ExecSQL();
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->Open();
    Total_Titulo();
}

} // namespace talvo::standalone_invoice
