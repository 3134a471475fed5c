/*
 * Provides the manager window's selection rules, code mappings and small database look-ups as free
 * functions. Grid rules work through GradeSelecao, and the query readers copy rows into plain
 * structures that no longer depend on the cursor. The exception to this independence is the object
 * behind ParametrosEdoc(): CarregarParametrosEdoc overwrites it for one company, and
 * RetornaMensageiro does so too on its way to the answer.
 */
#include "edoc/U_eDocRegras.h"

#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDocServicos.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <algorithm>

namespace talvo::edoc {

// With limitar50 the valor argument is ignored: everything is cleared, then the first 50 rows are
// marked. Of 70 rows, 0 to 49 end at 1 and 50 to 69 at 0; a grid of 30 is marked entirely.
void marcarGrade(GradeSelecao& grade, int valor, bool limitar50)
{
    if (limitar50) {
        for (int i = 0; i < grade.linhas(); ++i)
            grade.definirSel(i, 0);
        for (int i = 0; i < grade.linhas() && i < 50; ++i)
            grade.definirSel(i, 1);
        return;
    }
    for (int i = 0; i < grade.linhas(); ++i)
        grade.definirSel(i, valor);
}

// Any value other than 1 counts as unmarked and becomes 1.
void inverterGrade(GradeSelecao& grade)
{
    for (int i = 0; i < grade.linhas(); ++i)
        grade.definirSel(i, grade.sel(i) == 1 ? 0 : 1);
}

// An empty result means the change may proceed; otherwise the text is the message to show.
QString verificaSelecaoObservacoes(const QStringList& situacoes)
{
    // Has to come before all_of, which is true for an empty list and would let an empty selection
    // through.
    if (situacoes.isEmpty())
        return QStringLiteral("Selecione uma nota para prosseguir!");
    const bool todasD = std::all_of(situacoes.begin(), situacoes.end(), [](const QString& s) { return s == QLatin1String("D"); });
    if (todasD || situacoes.contains(QStringLiteral("C")))
        return {};
    return QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!");
}

// Blank pieces are dropped and the rest trimmed: "A; B;;" gives "A" and "B".
QStringList motivosContingencia(const QString& parametro)
{
    QStringList r;
    for (const QString& parte : parametro.split(u';'))
        if (!parte.trimmed().isEmpty())
            r << parte.trimmed();
    return r;
}

// Item 1 is decided before the text is looked at, so it gives form 5 whatever the text says. The
// texts must match exactly; an unknown one falls to normal emission, form 1.
TFormaEmissao formaEmissaoDe(int item, const QString& texto)
{
    if (item == 1)
        return {5, QStringLiteral("FS-DA"), {}};
    if (texto == QLatin1String("SVC-AN"))
        return {6, texto, {}};
    if (texto == QLatin1String("SVC-RS"))
        return {7, texto, {}};
    if (texto == QLatin1String("EPEC"))
        return {4, texto, {}};
    return {1, QStringLiteral("Normal"), {}};
}

// A null query gives an empty list. The walk leaves the query at its end, so a caller needing the
// current row must reposition it.
std::vector<NotaSelecionada> notasSelecionadasDe(db::Query* q)
{
    std::vector<NotaSelecionada> r;
    if (!q)
        return r;
    for (q->First(); !q->Eof(); q->Next()) {
        NotaSelecionada n;
        n.id_nota_fiscal = q->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger();
        n.numero_documento = q->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString();
        n.serie = q->FieldByName(QStringLiteral("SERIE"))->AsString();
        n.situacao = q->FieldByName(QStringLiteral("SITUACAO"))->AsString();
        n.chave_acesso = q->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
        n.forma_emissao = q->FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsString();
        n.tipo_documento = q->FieldByName(QStringLiteral("TIPO_DOCUMENTO"))->AsInteger();
        r.push_back(n);
    }
    return r;
}

// The data set must not be null. When it has no row, each value is a null QVariant instead of a
// failed field read.
ParametrosManager parametrosManagerDe(db::DataSet* parametros)
{
    auto v = [parametros](const char* c) {
        return parametros->IsEmpty() ? QVariant() : parametros->FieldByName(QString::fromLatin1(c))->Value();
    };
    ParametrosManager p;
    p.edoc_usuario = v("EDOC_USUARIO");
    p.edoc_host = v("EDOC_HOST");
    p.edoc_porta = v("EDOC_PORTA");
    p.edoc_grupo = v("EDOC_GRUPO");
    p.edoc_senha = v("EDOC_SENHA");
    p.edoc_delimitador = v("EDOC_DELIMITADOR");
    p.cnpj = v("CNPJ");
    return p;
}

bool contingenciaFSDAPermitida(double codigoEmpresa)
{
    try {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("SELECT nvl(permite_contigencia_FSDA,1) permite FROM talvo_ven.parametros"),
                          QStringLiteral(" WHERE codigo_empresa = :codigo_empresa")});
        q.ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(codigoEmpresa);
        q.Open();
        // A missing parameter row allows it, as does a null value through the NVL to 1; a stored 0
        // refuses.
        return q.IsEmpty() || q.Fields()[0]->AsInteger() == 1;
    } catch (...) {
        // companies without the column keep the default: allowed
        return true;
    }
}

// Characters 21 and 22 of the access key hold the document model, 55 being the NF-e. Form '4' is
// the code formaEmissaoDe gives for EPEC. A null company matches nothing and counts 0.
int contarPendentesEpec(const QVariant& codigoEmpresa)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT COUNT(*) qtd FROM TALVO_NFE.NOTA_FISCAL nf"),
                      QStringLiteral(" WHERE substr(nf.chave_acesso,21,2) = '55' AND nf.chave_acesso IS NOT NULL"),
                      QStringLiteral("   AND nf.situacao = 'P' AND nf.forma_emissao = '4'"),
                      QStringLiteral("   AND nf.codigo_empresa = :codigo_empresa")});
    q.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(codigoEmpresa);
    q.Open();
    return q.Fields()[0]->AsInteger();
}

QString textoDocumentosPendentes(int quantidade)
{
    return QString(kFormatoPendentes).replace(QStringLiteral("%s"), QString::number(quantidade));
}

// Goes from the entry note to its settlement and on to the cattle purchase order, using the first
// row found. Without a settlement or an order the answer is false and the guide look-up is not
// made.
bool guiaRecolhimentoDaNotaEntrada(double sequencialNota, double codigoEmpresa)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("SELECT A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  FROM TALVO_PEC.ACERTO_NOTA_FISCAL ANF, TALVO_PEC.ACERTO A"),
        QStringLiteral(" WHERE ANF.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral("   AND ANF.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota"),
    });
    q.ParamByName(QStringLiteral("sequencial_nota"))->SetAsFloat(sequencialNota);
    q.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->IsNull())
        return false;
    return existeGuiaRecolhimento(q.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->AsFloat(), codigoEmpresa);
}

void CarregarParametrosEdoc(double codigoEmpresa)
{
    TParametrosEdoc& p = ParametrosEdoc();
    // Cleared before the query, so a company without parameters ends with default values rather
    // than those of the company loaded earlier.
    p = TParametrosEdoc{};
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT P.MENSAGEIRO, E.CGC CNPJ, E.UF, P.CAMINHO_CERTIFICADO CaminhoCertificado,"),
                      QStringLiteral("       P.SENHA_CERTIFICADO SenhaCertificado, P.ARQUIVO_LOGO"),
                      QStringLiteral("  FROM TALVO_NFE.PARAMETROS P, TALVO_FIS.EMPRESA E, TALVO_MAT.ESTADO UF"),
                      QStringLiteral(" WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
                      QStringLiteral("   AND E.UF = UF.UF(+)"),
                      QStringLiteral("   AND P.CODIGO_EMPRESA = :P_CODIGO_EMPRESA")});
    q.ParamByName(QStringLiteral("P_CODIGO_EMPRESA"))->SetAsFloat(codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return;
    // Fields are read by position; a change in the order of the SELECT columns has to be repeated
    // here.
    p.MENSAGEIRO = q.Fields()[0]->AsString();
    p.CNPJ = q.Fields()[1]->AsString();
    p.UF = q.Fields()[2]->AsString();
    p.CaminhoCertificado = q.Fields()[3]->AsString();
    p.SenhaCertificado = q.Fields()[4]->AsString();
    p.arquivo_logo = q.Fields()[5]->AsString();
}

// Reloads the shared parameters for this company as a side effect, so whoever reads
// ParametrosEdoc() afterwards sees this company's values.
QString RetornaMensageiro(qint32 codigoEmpresa)
{
    CarregarParametrosEdoc(codigoEmpresa);
    return ParametrosEdoc().MENSAGEIRO;
}

} // namespace talvo::edoc
