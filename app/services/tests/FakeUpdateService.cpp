/*
 * Runs a Python script as a local HTTPS server and works with it through files in the test's
 * folder. The constructor makes the certificate, writes a first reply, starts the script and waits
 * for the port file, whose number Options then puts into the host. SetReply rewrites the file
 * given to the script as its reply, and Requests parses the one given for its records.
 */
#include "FakeUpdateService.h"
#include "TestPaths.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "FileBytes.h"
#include "Pump.h"

namespace fs = std::filesystem;

namespace {

// A key and a certificate for 127.0.0.1, made once per folder.
void MakeCertificate(const fs::path& folder)
{
    // The certificate is written once and then shared by the fakes that use this folder.
    if (fs::exists(folder / "cert.pem")) return;
    // The key is left unencrypted, so nothing asks for a passphrase. The address stands in
    // subjectAltName because clients that check the host look for an IP address there.
    ProgramProcess openssl("/usr/bin/openssl",
                           {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                            "-nodes", "-keyout", (folder / "key.pem").string(), "-out", (folder / "cert.pem").string(),
                            "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"},
                           (folder / "openssl.err").string());
    openssl.WaitForExit();
}

}  // namespace

FakeUpdateService::FakeUpdateService(const fs::path& folder, Mode mode, int status) : m_folder(folder)
{
    MakeCertificate(folder);
    // Numbers the fakes of this process, so several can share a folder: the first uses reply1.xml,
    // requests1.txt and port1, the second reply2.xml and so on.
    static int serial = 0;
    const std::string tag = std::to_string(++serial);
    m_reply = folder / ("reply" + tag + ".xml");
    m_requests = folder / ("requests" + tag + ".txt");
    const fs::path portFile = folder / ("port" + tag);
    // Written before the script starts, so the reply file exists from the beginning, with an empty
    // response element.
    SetReply(Reply(""));
    // Debian's own interpreter, which setup.sh installs.
    std::vector<std::string> arguments{vxtest::SourcePath("app/services/tests/fakes/update_service.py"),
                                       "--cert", (folder / "cert.pem").string(),
                                       "--key", (folder / "key.pem").string(),
                                       "--reply", m_reply.string(),
                                       "--record", m_requests.string(),
                                       "--port-file", portFile.string(),
                                       "--status", std::to_string(status)};
    if (mode == Mode::Stall) arguments.push_back("--stall");
    m_process = std::make_unique<ProgramProcess>("/usr/bin/python3", arguments, (folder / ("service" + tag + ".err")).string());
    // Also stops when the process has ended, so a script that fails to start does not hold the
    // test up.
    vxtest::PumpUntil([&] { return fs::exists(portFile) || !m_process->IsRunning(); },
                      [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); });
    // Without a port file the port stays 0, and IsListening tells the test so.
    if (fs::exists(portFile)) m_port = std::stoi(vxtest::FileBytes(portFile));
}

UpdateServiceOptions FakeUpdateService::Options(long timeoutMs) const
{
    UpdateServiceOptions options;
    // The port is part of the host text, which Url puts between the scheme and the path.
    options.host = "127.0.0.1:" + std::to_string(m_port);
    options.timeoutMs = timeoutMs;
    options.trustedCertificates = (m_folder / "cert.pem").string();
    return options;
}

void FakeUpdateService::SetReply(const std::string& document) const
{
    // The temporary stream is closed at the end of the statement, so the whole document has been
    // written out when the method returns.
    std::ofstream(m_reply) << document;
}

// Each line of the record file is one request, its fields separated by tabs: path, content type,
// SOAP action and body.
std::vector<RecordedUpdateRequest> FakeUpdateService::Requests() const
{
    std::vector<RecordedUpdateRequest> requests;
    std::istringstream lines(vxtest::FileBytes(m_requests));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
        // getline yields no field after a final tab, so a request with an empty body gives three
        // fields. Filling up to four keeps the indexes below valid.
        fields.resize(4);
        requests.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return requests;
}

// The elements go in as they are, without escaping, so the caller passes finished XML.
std::string FakeUpdateService::Reply(const std::string& elements)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           "<NewUpdateCallResponse xmlns=\"http://www.veloxzenit.com/updateservice/\">" +
           elements + "</NewUpdateCallResponse></soap:Body></soap:Envelope>";
}
