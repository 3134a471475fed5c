#include "frame/U_RotinasBanco.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Rotinas.h"

#include "platform/db/ValueText.h"
#include "platform/format/Windows1252.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <stdexcept>

namespace talvo::frame {

bool AuditoriaHabilitada = false;

namespace {

std::unique_ptr<db::Query> novaConsulta()
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&Data_Base());
    return q;
}

std::unique_ptr<db::Query> abre(const QStringList& linhas,
                                const std::function<void(db::Query&)>& parametros = {})
{
    auto q = novaConsulta();
    for (const auto& l : linhas)
        q->SQL().Add(l);
    if (parametros)
        parametros(*q);
    q->Open();
    return q;
}

[[noreturn]] void erro(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

// The first field of the first row; Null when there is no row.
QVariant primeiroValor(db::Query& q)
{
    return q.IsEmpty() ? QVariant() : q.Fields()[0]->Value();
}

} // namespace

QVariant BuscaCampoTabela(const QString& tabela, const QString& coluna, const QString& campoChave,
                          const QString& condicao, const QVariant& chave)
{
    auto q = novaConsulta();
    q->SQL().Add("SELECT " + coluna + " FROM " + tabela + " WHERE " + campoChave + " = :1");
    if (!condicao.isEmpty())
        q->SQL().Add("AND (" + condicao + ")");
    q->ParamByName("1")->SetAsString(db::text::variantToText(chave));
    q->Open();
    return primeiroValor(*q);
}

std::unique_ptr<db::ParamList> BuscaRegistroTabela(const QString& tabela, const QString& colunas,
                                                   const QString& campoChave, const QString& condicao,
                                                   const QVariant& chave)
{
    auto q = novaConsulta();
    q->SQL().Add("SELECT " + colunas + " FROM " + tabela + " WHERE " + campoChave + " = :1");
    if (!condicao.isEmpty())
        q->SQL().Add("AND (" + condicao + ")");
    q->ParamByName("1")->SetValue(chave);
    q->Open();
    if (q->IsEmpty())
        return nullptr;
    auto registro = std::make_unique<db::ParamList>();
    for (int i = 0; i < q->FieldCount(); ++i) {
        const db::Field* f = q->Fields()[i];
        // Set as text, the way the callers read it; a Null number becomes empty text, not an error.
        registro->CreateParam(f->DataType(), f->FieldName(), db::ptInputOutput)->SetAsString(f->AsString());
    }
    return registro;
}

QVariant ValorConfiguracao(const QString& coluna)
{
    // The name is spliced into the statement: only a column of the table may pass.
    {
        auto existe = abre({"SELECT COUNT(*) FROM ALL_TAB_COLUMNS",
                            " WHERE OWNER = 'TALVO' AND TABLE_NAME = 'CONFIG_TALVO'",
                            "   AND COLUMN_NAME = UPPER(:coluna)"},
                           [&](db::Query& q) { q.ParamByName("coluna")->SetAsString(coluna.trimmed()); });
        if (existe->Fields()[0]->AsInteger() == 0)
            throw db::DatabaseError(QStringLiteral("ORA-00904: \"%1\": invalid identifier").arg(coluna.toUpper()),
                                    "SELECT " + coluna + " FROM TALVO.CONFIG_TALVO", 904);
    }
    auto q = abre({"SELECT " + coluna.trimmed() + " FROM TALVO.CONFIG_TALVO"});
    return primeiroValor(*q);
}

QVariant EmpresaAtual()
{
    auto q = abre({"select TALVO.PKG_TALVO.Get_Empresa EMPRESA from dual"});
    const QVariant v = q->FieldByName("EMPRESA")->Value();
    return v.isNull() ? v : QVariant(int(v.toDouble()));
}

QString NomeEmpresa(double codigoEmpresa)
{
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    auto q = abre({"select RAZAO_SOCIAL NOME from TALVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"},
                  [&](db::Query& c) { c.ParamByName("empresa")->SetAsFloat(codigoEmpresa); });
    return q->FieldByName("NOME")->AsString().toUpper();
}

QString RamoAtividadeEmpresa(double codigoEmpresa)
{
    auto q = abre({"SELECT RAMO_ATIVIDADE FROM TALVO_FIS.EMPRESA ", " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "},
                  [&](db::Query& c) { c.ParamByName("CODIGO_EMPRESA")->SetAsFloat(codigoEmpresa); });
    return q->FieldByName("RAMO_ATIVIDADE")->AsString();
}

std::unique_ptr<QImage> LogotipoEmpresa()
{
    try {
        auto q = abre({"SELECT LOGOTIPO FROM TALVO_FIS.EMPRESA", " WHERE CODIGO_EMPRESA = TALVO.PKG_TALVO.GET_EMPRESA"});
        if (q->IsEmpty() || q->FieldByName("LOGOTIPO")->IsNull())
            return nullptr;
        auto imagem = std::make_unique<QImage>(QImage::fromData(q->FieldByName("LOGOTIPO")->AsBytes()));
        return imagem->isNull() ? nullptr : std::move(imagem);
    } catch (const std::exception&) {
        // A missing logo never stops a print: the layout goes without it.
        return nullptr;
    }
}

QString UsuarioBanco()
{
    auto q = abre({"select user \"USER\" from dual"});
    return q->FieldByName("USER")->AsString();
}

int CodigoUsuarioBanco()
{
    auto q = abre({"select uid \"CODIGO_USER\" from dual"});
    return q->FieldByName("CODIGO_USER")->AsInteger();
}

QString NomeParametros()
{
    auto q = abre({"select UPPER(min(name)) NAME from TALVO.parameters"});
    return q->FieldByName("NAME")->AsString();
}

QDateTime DataServidor()
{
    auto q = abre({"SELECT SYSDATE \"Data\" FROM DUAL"});
    return q->FieldByName("Data")->AsDateTime();
}

qint64 ProximoValorSequencia(const QString& nomeSequencia)
{
    const QString nome = nomeSequencia.trimmed();
    try {
        auto q = abre({"SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL"});
        return q->FieldByName("SEQUENCIAL")->AsLargeInt();
    } catch (const std::exception&) {
        erro("Sequence " + nome + " não existe!");
    }
}

db::Query* AbreConsulta(db::Query*& consulta, const QString& sql)
{
    auto q = novaConsulta();
    q->SQL().SetText(sql);
    consulta = nullptr;
    q->Open();
    consulta = q.release();
    return consulta;
}

QString TraduzMensagem(const QString& mensagem)
{
    auto q = abre({"select talvo.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual"},
                  [&](db::Query& c) { c.ParamByName("mensagem")->SetAsString(mensagem); });
    const QString traduzida = q->FieldByName("mensagem")->AsString();
    return traduzida.trimmed().isEmpty() ? mensagem : traduzida;
}

QString LeParametrosSessao()
{
    QStringList linhas;
    auto q = abre({"select * from talvo.talvo_session where name like '*BDE*%' order by n_value"});
    for (q->First(); !q->Eof(); q->Next())
        linhas << QString(q->FieldByName("name")->AsString()).remove(QStringLiteral("*BDE*")) + "="
                + q->FieldByName("c_value")->AsString();
    q->Close();
    q->SQL().Clear();
    q->SQL().Add("delete talvo.talvo_session where name like '*BDE*%'");
    q->ExecSQL();
    return linhas.join('\n');
}

void LimpaClausulaIn(int chave)
{
    auto q = novaConsulta();
    q->SQL().Add("DELETE TALVO.CLAUSULA_IN WHERE CHAVE = :Chave");
    q->ParamByName("Chave")->SetAsInteger(chave);
    q->ExecSQL();
}

void InsereClausulaIn(int chave, const QVariant& dados)
{
    QString coluna;
    QString texto;
    switch (dados.isNull() ? QMetaType::UnknownType : dados.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UChar:
        coluna = "NUMERO ) ";
        texto = QString::number(dados.toInt());
        break;
    case QMetaType::Float:
    case QMetaType::Double:
        coluna = "NUMERO ) ";
        texto = db::text::floatToStr(dados.toDouble());
        break;
    case QMetaType::QDate:
        coluna = "DATA )";
        texto = db::text::dateTimeToStr(QDateTime(dados.toDate(), QTime(0, 0)));
        break;
    case QMetaType::QDateTime:
        coluna = "DATA )";
        texto = db::text::dateTimeToStr(dados.toDateTime());
        break;
    case QMetaType::QString:
        coluna = "CARACTER ) ";
        texto = dados.toString();
        break;
    case QMetaType::QByteArray:
        coluna = "CARACTER ) ";
        texto = format::fromWindows1252(dados.toByteArray());
        break;
    default:
        erro(QStringLiteral("Tipo de dado inválido!"));
    }
    auto q = novaConsulta();
    q->SQL().Add("INSERT INTO TALVO.CLAUSULA_IN ( CHAVE , ");
    q->SQL().Add(coluna);
    q->SQL().Add("VALUES ( :CHAVE , :DADOS )");
    q->ParamByName("CHAVE")->SetAsInteger(chave);
    q->ParamByName("DADOS")->SetAsString(texto);
    q->ExecSQL();
}

QVariant OperacaoSTDief(const QString& tiposNatureza, double codigoNatureza, double valorImposto)
{
    auto q = abre({" SELECT decode(:p_valorImposto, 0, o.operacao_st_dief_sem, o.operacao_st_dief) operacao_st_dief"
                   " FROM talvo_mat.natureza_operacao o WHERE o.tipo_natureza in ("
                   + tiposNatureza + ")" + " AND o.codigo_natureza_operacao = :p_codigo_natureza"},
                  [&](db::Query& c) {
                      c.ParamByName("p_valorImposto")->SetAsFloat(valorImposto);
                      c.ParamByName("p_codigo_natureza")->SetAsFloat(codigoNatureza);
                  });
    return primeiroValor(*q);
}

bool CategoriaPedidoAtiva(double sequencialCategoria)
{
    if (sequencialCategoria == 0)
        return true;
    auto q = abre({" Select Ativa ", "   from talvo_ven.categoria_pedido ",
                   "  where sequencial_categoria_pedido = :sequencial_categoria_pedido"},
                  [&](db::Query& c) { c.ParamByName("sequencial_categoria_pedido")->SetAsFloat(sequencialCategoria); });
    if (q->IsEmpty()) {
        ui::Application->MessageBox(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"),
                                    ui::MB_ICONWARNING);
        return false;
    }
    if (q->FieldByName("Ativa")->AsInteger() == 0) {
        ui::Application->MessageBox(QStringLiteral("Atenção! Esta categoria está desativada!"), QStringLiteral("Atenção"),
                                    ui::MB_ICONERROR);
        return false;
    }
    return true;
}

void VerificaPermissaoManifestarCTe()
{
    auto q = abre({"Select nvl(cte_permitir_faturar,1) cte_permitir_faturar", "  from talvo_rh.funcionario",
                   " where username = TRIM(User) "});
    if (q->FieldByName("cte_permitir_faturar")->AsInteger() == 0) {
        ui::MessageDlg(QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário "
                                      "aba \"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"),
                       ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
}

int EntidadeAtiva(double idEntidade)
{
    auto q = abre({" select ativa ", "   from talvo_ven.entidade ", "  where id_entidade = :id_entidade "},
                  [&](db::Query& c) { c.ParamByName("id_entidade")->SetAsFloat(idEntidade); });
    return q->FieldByName("ativa")->AsInteger();
}

bool RecursoIntegracaoCadastrado(const QString& nomeApi, const QString& nomeRecurso)
{
    auto q = abre({"select 1", " from talvo_mat.integracao_api     ia", " ,    talvo_mat.integracao_recurso ir",
                   "where upper(ir.nome_recurso) = upper(:NomeRecurso)",
                   "  and ir.id_integracao_api   = ia.id_integracao_api",
                   "  and upper(ia.nome)         like ('%'||upper(:nomeApi)||'%')",
                   "  and ia.url                 is not null"},
                  [&](db::Query& c) {
                      c.ParamByName("NomeRecurso")->SetAsString(nomeRecurso);
                      c.ParamByName("nomeApi")->SetAsString(nomeApi);
                  });
    return !q->IsEmpty();
}

QString RegiaoUFCliente(double codigoCliente)
{
    QString uf;
    {
        auto q = abre({"Select uf", " from Talvo_Fin.Cliente ", " where codigo_cliente = :codigo_cliente "},
                      [&](db::Query& c) { c.ParamByName("codigo_cliente")->SetAsFloat(codigoCliente); });
        uf = q->FieldByName("uf")->AsString();
    }
    if (uf.trimmed().isEmpty())
        return {};
    auto q = abre({"Select codigo_regiao_uf ", "  from talvo_mat.estado ", " where uf = :uf "},
                  [&](db::Query& c) { c.ParamByName("uf")->SetAsString(uf); });
    return q->FieldByName("codigo_regiao_uf")->AsString();
}

int ConsultaLiberacaoVencimento(const QString& numeroTitulo, const QString& usuarioLiberado, double codigoEmpresa,
                                double codigoFornecedor, const QDateTime& dataVencimento)
{
    auto q = abre({"select talvo_fin.pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa,", ":codigo_fornecedor,",
                   ":numero_titulo,", ":usuario_liberado,", ":data_vencimento )liberacao", "from talvo.dual "},
                  [&](db::Query& c) {
                      c.ParamByName("codigo_empresa")->SetAsFloat(codigoEmpresa);
                      c.ParamByName("codigo_fornecedor")->SetAsFloat(codigoFornecedor);
                      c.ParamByName("numero_titulo")->SetAsString(numeroTitulo);
                      c.ParamByName("usuario_liberado")->SetAsString(usuarioLiberado);
                      c.ParamByName("data_vencimento")->SetAsDateTime(dataVencimento);
                  });
    return q->FieldByName("liberacao")->AsInteger();
}

QString ObtemNumeroTituloFormatado(const QString& numeroTitulo, const QString& separador, const QString& formato,
                                   double codigoEmpresa, double parcela)
{
    auto q = abre({" select", "talvo_fin.pkg_titulo_receber.formatanumerotituloreceber(:p_codigo_empresa,",
                   ":p_numero_titulo,", ":p_parcela,", ":p_separador,", ":p_formato) retorno", " from talvo.config_talvo"},
                  [&](db::Query& c) {
                      c.ParamByName("p_codigo_empresa")->SetAsFloat(codigoEmpresa);
                      c.ParamByName("p_numero_titulo")->SetAsString(numeroTitulo);
                      c.ParamByName("p_parcela")->SetAsFloat(parcela);
                      c.ParamByName("p_separador")->SetAsString(separador);
                      c.ParamByName("p_formato")->SetAsString(formato);
                  });
    return q->FieldByName("retorno")->AsString();
}

bool CSTMonofasica(const QString& codigoSituacaoTributaria)
{
    auto q = abre({"select st.tributacao_monofasica ", "  from talvo_fis.situacao_tributaria st ",
                   " where nvl(st.tributacao_monofasica,0) = 1 ",
                   "   and st.codigo_situacao_tributaria   = :codigo_situacao_tributaria"},
                  [&](db::Query& c) {
                      c.ParamByName("codigo_situacao_tributaria")->SetAsString(codigoSituacaoTributaria);
                  });
    if (q->IsEmpty() || codigoSituacaoTributaria.size() < 3)
        return false;
    bool ok = false;
    const int final = codigoSituacaoTributaria.right(2).toInt(&ok);
    return ok && (final == 2 || final == 15 || final == 53 || final == 61);
}

int TributacaoMonofasicaProduto(const QString& tipo, double sequencialProduto)
{
    auto q = abre({"select talvo_ven.pkg_produto_origem_combustivel.produto_tributacao_monofasica(:sequencial_produto",
                   ",:tipo)tributacao_monofasica ", " from talvo.dual "},
                  [&](db::Query& c) {
                      c.ParamByName("sequencial_produto")->SetAsFloat(sequencialProduto);
                      c.ParamByName("tipo")->SetAsString(tipo);
                  });
    return q->FieldByName("tributacao_monofasica")->AsInteger();
}

QString UnidadeTributavelProduto(double sequencialProduto)
{
    auto q = abre({"select cf.unidade_tributavel", "  from talvo_ven.produto p",
                   " inner join talvo_fis.classificacao_fiscal cf ",
                   "        on(p.id_classificacao_fiscal = cf.id_classificacao_fiscal) ",
                   "where p.sequencial_produto = :sequencial_produto"},
                  [&](db::Query& c) { c.ParamByName("sequencial_produto")->SetAsFloat(sequencialProduto); });
    return q->FieldByName("unidade_tributavel")->AsString();
}

int SomaIPIBaseICMS(const QString& codigoProduto, double sequencialCategoria, double codigoCliente)
{
    auto q = abre({"select p.sequencial_produto",
                   ",    talvo_mat.pkg_item_nota_servico.soma_ipi_base_calculo_icms(:sequencial_categoria_pedido",
                   ",:codigo_cliente", ", p.sequencial_produto)soma_ipi_base_calculo_icms", "  from talvo_ven.produto p",
                   "  where p.codigo_produto = :codigo_produto"},
                  [&](db::Query& c) {
                      c.ParamByName("sequencial_categoria_pedido")->SetAsFloat(sequencialCategoria);
                      c.ParamByName("codigo_cliente")->SetAsFloat(codigoCliente);
                      c.ParamByName("codigo_produto")->SetAsString(codigoProduto);
                  });
    return q->FieldByName("soma_ipi_base_calculo_icms")->AsInteger();
}

void GravaLogAuditoria(const QString& log, const QString& acao, const QString& form)
{
    const QVariant ativa = ValorConfiguracao(QStringLiteral("ativa_log_auditoria"));
    bool numero = false;
    const double valor = ativa.isNull() ? 1 : ativa.toDouble(&numero);
    if (!numero || valor != 0)
        return;
    if (UsuarioBanco() == QLatin1String("TALVO"))
        return;
    if (!AuditoriaHabilitada)
        return;
    auto q = novaConsulta();
    for (const char* linha : {"begin", " begin", "  insert into TALVO.LOG_TALVO (USUARIO, DATA, FORM, ACTION, OBSERVACAO)",
                              "    values (USER, sysdate, :form, :action, :log ); ", "  commit;",
                              " EXCEPTION WHEN others THEN", "   null;", " end;", "end;"})
        q->SQL().Add(QString::fromLatin1(linha));
    q->ParamByName("form")->SetAsString(form);
    q->ParamByName("action")->SetAsString(acao);
    q->ParamByName("log")->SetAsString(log);
    q->ExecSQL();
}

namespace {

struct Marcadores {
    QString inicio, fim, novoInicio, novoFim;
};

Marcadores marcadores(const QString& nome, bool ativo)
{
    const QString ligadoInicio = "/*" + nome + "(I)*/";
    const QString ligadoFim = "/*" + nome + "(F)*/";
    const QString desligadoInicio = "/*" + nome + "(R)";
    const QString desligadoFim = nome + "(R)*/";
    if (ativo)
        return {desligadoInicio, desligadoFim, ligadoInicio, ligadoFim};
    return {ligadoInicio, ligadoFim, desligadoInicio, desligadoFim};
}

} // namespace

void AlternaTrechosSQL(db::Query& consulta, const QStringList& trechos, bool ativo)
{
    QString sql = consulta.SQL().Text();
    for (const QString& nome : trechos) {
        const Marcadores m = marcadores(nome, ativo);
        for (;;) {
            const int inicio = sql.indexOf(m.inicio);
            const int fim = sql.indexOf(m.fim);
            // An end marker before the first begin marker is no block: leave the rest alone.
            if (inicio < 0 || fim < 0 || fim < inicio)
                break;
            const int depois = fim + m.fim.size();
            QString trecho = sql.mid(inicio, depois - inicio);
            trecho.replace(m.inicio, m.novoInicio);
            trecho.replace(m.fim, m.novoFim);
            if (ativo)
                trecho.replace(QStringLiteral("::"), QStringLiteral(":"));
            else
                trecho.replace(QStringLiteral(":"), QStringLiteral("::"));
            sql = sql.left(inicio) + trecho + sql.mid(depois);
        }
    }
    consulta.SQL().SetText(sql);
}

void SubstituiTextoSQL(db::Query& consulta, const QString& antigo, const QString& novo)
{
    for (int i = 0; i < consulta.SQL().Count(); ++i)
        consulta.SQL().SetStrings(i, SubstituiTexto(consulta.SQL()[i], antigo, novo));
}

bool RegistroAlterado(db::Query* consulta)
{
    if (!consulta || !consulta->Active() || (consulta->IsEmpty() && consulta->State() != db::dsInsert))
        return false;
    const db::DataSetState estado = consulta->State();
    for (int i = 0; i < consulta->FieldCount(); ++i) {
        const db::Field* f = consulta->Fields()[i];
        if (db::isBlobType(f->DataType())) {
            if (f->Modified())
                return true;
        } else if (estado == db::dsEdit) {
            if (f->AsString() != db::text::variantToText(f->OldValue()))
                return true;
        } else if (estado == db::dsInsert) {
            if (!f->IsNull())
                return true;
        }
    }
    return false;
}

bool PermissaoImpressao(const QString&, const QString&)
{
    return true;
}

} // namespace talvo::frame
