// The title editor's header fields: their searches and the checks when they are left.

#include "finance/receivables/titles/PaginasTituloApoio.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/ui/Dialogs.h"

namespace talvo::finance {

using namespace paginas_titulo;

void TF_Titulo_Receber_Novo_Detalhe::nomeDaTabela(const char* coluna, const QString& sql, const QVariant& chave)
{
    db::Field* f = titulos_->Q_Titulo_Receber->FieldByName(QString::fromLatin1(coluna));
    const QVariant v = chave.isNull() ? QVariant() : le({sql}, {{QStringLiteral("CODIGO"), chave}});
    if (v.isNull())
        f->Clear();
    else
        f->SetValue(v);
}

void TF_Titulo_Receber_Novo_Detalhe::verificaEntidade(const QString& tabela, const QString& chaveTabela,
                                                      const QVariant& codigo, const QString& mensagem)
{
    const QVariant entidade =
        codigo.isNull() ? QVariant() : frame::BuscaCampoTabela(tabela, QStringLiteral("ID_ENTIDADE"), chaveTabela, QString(), codigo);
    if (entidade.isNull() || frame::EntidadeAtiva(entidade.toDouble()) == 0) {
        ui::MessageDlg(mensagem, ui::mtError, {ui::mbOK});
        ui::Abort();
    }
}

QVariant TF_Titulo_Receber_Novo_Detalhe::pesquisa(const QStringList& sql, int resultado, bool palavra,
                                                  const QString& coluna, QWidget* edit,
                                                  const std::function<void()>& saida)
{
    edit->setFocus(Qt::OtherFocusReason);
    framework::TF_PesquisaGlobal janela(this);
    janela.Query->SQL().setLines(sql);
    janela.ResultField = resultado;
    janela.WordSearch = palavra;
    const QVariant r = janela.Open();
    if (r.isNull())
        return r;
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (!editando())
        t.Edit();
    t.FieldByName(coluna)->SetValue(r);
    if (saida)
        saida();
    return r;
}

namespace {

QStringList pesquisaClientes(bool cgc)
{
    return {QStringLiteral("SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\"")
                + (cgc ? QStringLiteral(", C.CGC \"CGC\"") : QString()),
            QStringLiteral("  FROM TALVO_FIN.CLIENTE C, TALVO_VEN.ENTIDADE E"),
            QStringLiteral(" WHERE E.ID_ENTIDADE = C.ID_ENTIDADE"),
            QStringLiteral("   AND C.RAZAO_SOCIAL LIKE :wordsearch")};
}

QStringList pesquisaEmpresas()
{
    return {QStringLiteral("SELECT RAZAO_SOCIAL \"Empresa\", CODIGO_EMPRESA \"Código\" FROM TALVO_FIS.EMPRESA"),
            QStringLiteral(" WHERE TALVO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
            QStringLiteral("   AND RAZAO_SOCIAL LIKE :wordsearch")};
}

} // namespace

void TF_Titulo_Receber_Novo_Detalhe::b_clienteClick(QObject*)
{
    pesquisa(pesquisaClientes(true), 2, true, QStringLiteral("CODIGO_CLIENTE"), DBEdit2, [this] { DBEdit2Exit(DBEdit2); });
}

void TF_Titulo_Receber_Novo_Detalhe::btnCedenteClick(QObject*)
{
    pesquisa(pesquisaClientes(true), 2, true, QStringLiteral("CODIGO_CEDENTE"), edtCedente,
             [this] { edtCedenteExit(edtCedente); });
}

void TF_Titulo_Receber_Novo_Detalhe::b_emitenteClick(QObject*)
{
    pesquisa(pesquisaClientes(false), 2, true, QStringLiteral("CODIGO_CLIENTE_EMITENTE"), DBEdit14,
             [this] { DBEdit14Exit(DBEdit14); });
}

void TF_Titulo_Receber_Novo_Detalhe::b_representanteClick(QObject*)
{
    QStringList sql = {QStringLiteral("SELECT R.RAZAO_SOCIAL \"Razão Social\", R.CODIGO_REPRESENTANTE \"Código\""),
                       QStringLiteral("  FROM TALVO_FIN.REPRESENTANTE R, TALVO_VEN.ENTIDADE E"),
                       QStringLiteral(" WHERE E.ID_ENTIDADE = R.ID_ENTIDADE"),
                       QStringLiteral("   AND R.RAZAO_SOCIAL LIKE :wordsearch")};
    const bool filtra = frame::ValorConfiguracao(QStringLiteral("FILTRA_AGENTE_TITULO_RECEBER")).toInt() == 1;
    if (filtra) {
        // The customer is bound: the search window keeps parameters the caller set.
        sql << QStringLiteral("   AND R.CODIGO_REPRESENTANTE IN (SELECT CR.CODIGO_REPRESENTANTE")
            << QStringLiteral("         FROM TALVO_FIN.CLIENTE_REPRESENTANTE CR WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE)");
    }
    DBEdit16->setFocus(Qt::OtherFocusReason);
    framework::TF_PesquisaGlobal janela(this);
    janela.Query->SQL().setLines(sql);
    if (filtra)
        janela.Query->ParamByName(QStringLiteral("CODIGO_CLIENTE"))
            ->SetValue(titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value());
    janela.ResultField = 2;
    janela.WordSearch = true;
    const QVariant r = janela.Open();
    if (r.isNull())
        return;
    if (!editando())
        titulos_->Q_Titulo_Receber->Edit();
    titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->SetValue(r);
    DBEdit16Exit(DBEdit16);
}

void TF_Titulo_Receber_Novo_Detalhe::b_empresaClick(QObject*)
{
    pesquisa(pesquisaEmpresas(), 2, true, QStringLiteral("CODIGO_EMPRESA"), DBEdit30, [this] { DBEdit30Exit(DBEdit30); });
}

void TF_Titulo_Receber_Novo_Detalhe::b_LocalClick(QObject*)
{
    pesquisa(pesquisaEmpresas(), 2, true, QStringLiteral("CODIGO_EMPRESA_LOCAL"), DBEdit11,
             [this] { DBEdit11Exit(DBEdit11); });
}

void TF_Titulo_Receber_Novo_Detalhe::B_EspecieClick(QObject*)
{
    pesquisa({QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM TALVO_FIN.ESPECIE_TITULO"),
              QStringLiteral(" ORDER BY DESCRICAO")},
             2, false, QStringLiteral("CODIGO_ESPECIE"), DBEdit12, [this] { DBEdit12Exit(DBEdit12); });
}

void TF_Titulo_Receber_Novo_Detalhe::b_Especie_CobrancaClick(QObject*)
{
    pesquisa({QStringLiteral("SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\""),
              QStringLiteral(" FROM TALVO_FIN.ESPECIE_COBRANCA"), QStringLiteral(" WHERE DESCRICAO LIKE :wordsearch")},
             1, true, QStringLiteral("ID_ESPECIE_COBRANCA"), DBEdit8, [this] { DBEdit8Exit(DBEdit8); });
}

void TF_Titulo_Receber_Novo_Detalhe::b_indiceClick(QObject*)
{
    pesquisa({QStringLiteral("SELECT DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM TALVO_FIN.INDICE")}, 2, false,
             QStringLiteral("CODIGO_INDICE"), DBEdit13, [this] { DBEdit13Exit(DBEdit13); });
}

void TF_Titulo_Receber_Novo_Detalhe::b_bancoClick(QObject*)
{
    pesquisa({QStringLiteral("SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM TALVO_FIN.BANCO"),
              QStringLiteral(" WHERE NOME LIKE :wordsearch")},
             2, true, QStringLiteral("CODIGO_BANCO"), DBEdit27, [this] { DBEdit27Exit(DBEdit27); });
}

void TF_Titulo_Receber_Novo_Detalhe::b_empenhoClick(QObject*)
{
    QStringList sql = {
        QStringLiteral(" SELECT X.* FROM( "),
        QStringLiteral("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\""),
        QStringLiteral("  FROM TALVO_GER.EMPENHO E, TALVO_GER.GRUPO_EMPENHO G"),
        QStringLiteral(" WHERE G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO"),
        QStringLiteral("   AND G.TIPO IN ('R','I')"),
        QStringLiteral("   AND E.ATIVO = 1"),
        QStringLiteral("   AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
        QStringLiteral("   AND E.DESCRICAO LIKE :wordsearch"),
        QStringLiteral(")X "),
    };
    if (plano_contas_unificado == 1) {
        // The company is the row's numeric code, spliced as a number.
        const QString empresa = QString::number(
            titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsLargeInt());
        sql << QStringLiteral(", TALVO_FIS.CONTA_CONTABIL CC")
            << QStringLiteral(" WHERE X.\"Código\" = CC.CONTA")
            << QStringLiteral("   AND (CC.CODIGO_EMPRESA = %1 OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA")
                   .arg(empresa)
            << QStringLiteral("        FROM TALVO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = %1))").arg(empresa)
            << QStringLiteral("   AND TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA, CC.CODIGO_EMPRESA) = 0");
    }
    sql << QStringLiteral(" ORDER BY X.\"Código\"");
    pesquisa(sql, 2, true, QStringLiteral("CODIGO_EMPENHO"), DBEdit3, [this] { DBEdit3Exit(DBEdit3); });
}

void TF_Titulo_Receber_Novo_Detalhe::b_objeto_custoClick(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    QString sql = QStringLiteral("SELECT OC.DESCRICAO \"Descrição\", OC.CODIGO_OBJETO_CUSTO \"Código\" "
                                 "FROM TALVO_GER.OBJETO_CUSTO OC WHERE OC.ATIVO = 1");
    if (plano_contas_unificado == 1) {
        verifica_conta_contabil(t.FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsFloat());
        if (!Q_ContaContabil->IsEmpty() && Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))->AsInteger() > 1)
            sql += QStringLiteral(" AND OC.CODIGO_OBJETO_CUSTO IN (SELECT O.CODIGO_OBJETO_CUSTO FROM "
                                  "TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO O WHERE O.CONTA = %1)")
                       .arg(t.FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsLargeInt());
    }
    DBEdit15->setFocus(Qt::OtherFocusReason);
    framework::TF_PesquisaGlobal5 janela(this);
    const QVariant r = janela.Open(sql, 2, 1, 3, framework::pgWordSearch, QString());
    if (r.isNull())
        return;
    if (!editando())
        t.Edit();
    t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(r);
    DBEdit15Exit(DBEdit15);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit(QObject*)
{
    if (DBEdit2->text().trimmed().isEmpty() || !editando())
        return;
    db::Query& t = *titulos_->Q_Titulo_Receber;
    const QVariant cliente = t.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value();
    nomeDaTabela("RAZAO_SOCIAL_CLIENTE",
                 QStringLiteral("SELECT RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO"), cliente);
    verificaEntidade(QStringLiteral("TALVO_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), cliente,
                     texto("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    Label32->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CLIENTE"), QStringLiteral("CGC"),
                                             QStringLiteral("CODIGO_CLIENTE"), QString(), cliente)
                         .toString());
    db::Field* cedente = t.FieldByName(QStringLiteral("CODIGO_CEDENTE"));
    if (cedente->IsNull() || cedente->AsFloat() == 0) {
        cedente->SetValue(cliente);
        edtCedenteExit(edtCedente);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::edtCedenteExit(QObject*)
{
    if (edtCedente->text().trimmed().isEmpty() && titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_CEDENTE"))->IsNull())
        return;
    if (!editando())
        return;
    const QVariant cedente = titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_CEDENTE"))->Value();
    nomeDaTabela("RAZAO_SOCIAL_CEDENTE",
                 QStringLiteral("SELECT RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO"), cedente);
    verificaEntidade(QStringLiteral("TALVO_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), cedente,
                     texto("Atenção! Esse Cedente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit14Exit(QObject*)
{
    if (!editando())
        return;
    const QVariant emitente = titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_CLIENTE_EMITENTE"))->Value();
    nomeDaTabela("EMITENTE", QStringLiteral("SELECT RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO"),
                 emitente);
    if (!DBEdit14->text().trimmed().isEmpty())
        verificaEntidade(QStringLiteral("TALVO_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), emitente,
                         texto("Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit16Exit(QObject*)
{
    if (!editando())
        return;
    const QVariant agente = titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->Value();
    nomeDaTabela("RAZAO_SOCIAL_REPRESENTANTE",
                 QStringLiteral("SELECT RAZAO_SOCIAL FROM TALVO_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CODIGO"),
                 agente);
    if (!DBEdit16->text().trimmed().isEmpty())
        verificaEntidade(QStringLiteral("TALVO_FIN.REPRESENTANTE"), QStringLiteral("CODIGO_REPRESENTANTE"), agente,
                         texto("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit30Exit(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    const QVariant empresa = t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    if (editando())
        nomeDaTabela("RAZAO_SOCIAL_EMPRESA",
                     QStringLiteral("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO"), empresa);
    Q_Parametro->Close();
    Q_Parametro->ParamByName(QStringLiteral("EMPRESA"))->SetValue(empresa);
    Q_Parametro->Open();
    if (!Q_Parametro->IsEmpty() && Q_Parametro->FieldByName(QStringLiteral("OBRIGATORIO_OBJETO_CUSTO"))->AsInteger() == 1)
        for (QWidget* w : std::initializer_list<QWidget*>{lblObjetoCusto, DBEdit15, b_objeto_custo, edtDescricaoObjetoCusto})
            w->setVisible(true);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit(QObject*)
{
    if (!editando())
        return;
    nomeDaTabela("RAZAO_SOCIAL_EMPRESA_ORIGEM",
                 QStringLiteral("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO"),
                 titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->Value());
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit12Exit(QObject*)
{
    if (!editando())
        return;
    nomeDaTabela("DESCRICAO_ESPECIE_TITULO",
                 QStringLiteral("SELECT DESCRICAO FROM TALVO_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :CODIGO"),
                 titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_ESPECIE"))->Value());
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit3Exit(QObject*)
{
    if (!editando() || DBEdit3->text().trimmed().isEmpty())
        return;
    db::Query& t = *titulos_->Q_Titulo_Receber;
    const QVariant codigo = t.FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value();
    nomeDaTabela("DESCRICAO_EMPENHO", QStringLiteral("SELECT DESCRICAO FROM TALVO_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO"),
                 codigo);
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(codigo.toDouble());
    auto recusa = [this](const QString& m) {
        ui::MessageDlg(m, ui::mtWarning, {ui::mbOK});
        DBEdit3->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    };
    if (plano_contas_unificado != 0) {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("SELECT TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA, CC.CODIGO_EMPRESA) POSSUI_FILHO,"),
                          QStringLiteral("       NVL(E.ATIVO, 0) ATIVO, NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) TIPO_EMPENHO_FINANCEIRO"),
                          QStringLiteral("  FROM TALVO_GER.EMPENHO E, TALVO_FIS.CONTA_CONTABIL CC"),
                          QStringLiteral(" WHERE CC.CONTA = E.CODIGO_EMPENHO AND E.CODIGO_EMPENHO = :CODIGO"),
                          QStringLiteral("   AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"),
                          QStringLiteral("        FROM TALVO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))")});
        q.ParamByName(QStringLiteral("CODIGO"))->SetValue(codigo);
        q.ParamByName(QStringLiteral("EMPRESA"))->SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
        q.Open();
        const bool vazio = q.IsEmpty();
        if (!vazio && q.FieldByName(QStringLiteral("POSSUI_FILHO"))->AsInteger() == 1)
            recusa(QStringLiteral("Não pode haver lançamentos para conta ") + DBEdit3->text().trimmed()
                   + QStringLiteral(" porque ela não é do Ultimo Nível"));
        if (vazio || q.FieldByName(QStringLiteral("ATIVO"))->AsInteger() == 0)
            recusa(QStringLiteral("Conta Contábil Desativada!!"));
        if (q.FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO"))->AsInteger() == 0)
            recusa(QStringLiteral("Conta Contábil não ativada para Financeiro!!"));
        return;
    }
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT NVL(ATIVO, 0) ATIVO, NVL(TIPO_EMPENHO_FINANCEIRO, 0) TIPO_EMPENHO_FINANCEIRO"),
                      QStringLiteral("  FROM TALVO_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO")});
    q.ParamByName(QStringLiteral("CODIGO"))->SetValue(codigo);
    q.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("ATIVO"))->AsInteger() == 0)
        recusa(QStringLiteral("Empenho Desativado!!"));
    if (q.FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO"))->AsInteger() == 0)
        recusa(QStringLiteral("Empenho não ativado para Financeiro!!"));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit15Exit(QObject*)
{
    if (!editando() || DBEdit15->text().trimmed().isEmpty())
        return;
    const QVariant codigo = titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Value();
    nomeDaTabela("DESCRICAO_OBJETO_CUSTO",
                 QStringLiteral("SELECT DESCRICAO FROM TALVO_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO"), codigo);
    const QVariant ativo = le({QStringLiteral("SELECT NVL(ATIVO, 0) FROM TALVO_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO")},
                              {{QStringLiteral("CODIGO"), codigo}});
    if (ativo.isNull() || ativo.toInt() == 0) {
        ui::MessageDlg(QStringLiteral("Objeto de Custo Desativado!!"), ui::mtWarning, {ui::mbOK});
        DBEdit15->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
}

void TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil(double codigo_empenho)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName(QStringLiteral("CODIGO_EMPENHO"))->SetAsFloat(codigo_empenho);
    Q_ContaContabil->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    Q_ContaContabil->Open();
    const bool estavaEditando = editando();
    if (!estavaEditando && t.Active() && !t.IsEmpty())
        t.Edit();
    const bool vazio = Q_ContaContabil->IsEmpty();
    const int centro = vazio ? 0 : Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO"))->AsInteger();
    const int objetos = vazio ? 0 : Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))->AsInteger();
    if (centro == 1 && objetos == 1) {
        if (editando()) {
            t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Value());
            t.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->SetValue(Q_ContaContabil->FieldByName(QStringLiteral("DESCRICAO"))->Value());
        }
        b_objeto_custo->SetEnabled(false);
        DBEdit15->SetReadOnly(true);
        return;
    }
    if (centro != 0) {
        b_objeto_custo->SetEnabled(true);
        DBEdit15->SetReadOnly(false);
        return;
    }
    if (editando()) {
        t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Clear();
        t.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->Clear();
    }
    b_objeto_custo->SetEnabled(false);
    DBEdit15->SetReadOnly(true);
}

void TF_Titulo_Receber_Novo_Detalhe::VuvoduDBRadioGroup1Change(QObject*)
{
    ExibeAprovacao();
    const int indice = VuvoduDBRadioGroup1->ItemIndex();
    if (indice == 2) {
        habilita(DBEdit2, b_cliente, true);
        habilita(DBEdit3, b_empenho, true);
        habilita(DBEdit14, b_emitente, true);
        habilita(DBEdit27, b_banco, true);
        lblDocumentoOrigem->setVisible(true);
        lblNumeroDocumento->setVisible(true);
        lblNumeroDocumento->setText(Q_Documento->Active() && !Q_Documento->IsEmpty()
                                        ? Q_Documento->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString()
                                        : QString());
    } else if (indice == 1) {
        DBEdit2->clear();
        habilita(DBEdit2, b_cliente, true);
        habilita(DBEdit3, b_empenho, true);
        habilita(DBEdit14, b_emitente, true);
        habilita(DBEdit27, b_banco, true);
        lblDocumentoOrigem->setVisible(false);
        lblNumeroDocumento->setVisible(false);
    } else {
        habilita(DBEdit2, b_cliente, true);
        habilita(DBEdit3, b_empenho, true);
        habilita(DBEdit27, b_banco, true);
        lblDocumentoOrigem->setVisible(false);
        lblNumeroDocumento->setVisible(false);
        habilita(DBEdit14, b_emitente, frame::ValorConfiguracao(QStringLiteral("UTILIZA_EMITENTE_TITULO")).toInt() != 0);
    }
    habilita(DBEdit17, nullptr, DBEdit27->isEnabled());
    b_conta_corrente->setEnabled(DBEdit17->isEnabled());
}

} // namespace talvo::finance
