/*
 * Sends real HTTP requests to a socket on the same machine, which the tests serve by hand. The
 * fixture binds a port but does not listen on it; a test that wants an answer listens, accepts and
 * writes the reply itself. Client and server share the test's thread, so the socket must not block
 * and RunUntilDone keeps the frames going.
 */
#include "Host/SystemNetwork.h"

#include "Support/EngineTest.h"

#include <arpa/inet.h>
#include <thread>
#include <unistd.h>

namespace cafe
{
namespace
{

class SystemNetworkTest : public EngineTest
{
protected:
    /// Takes a loopback port, which refuses connections until it listens.
    SystemNetworkTest()
    {
        ::setenv("no_proxy", "127.0.0.1", 1);
        // The port stays zero, which makes the system pick a free one; getsockname then reads back
        // which.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(_server, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::getsockname(_server, reinterpret_cast<sockaddr*>(&address), &size);
        _url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~SystemNetworkTest() override { ::close(_server); }

    void RunUntilDone(const std::function<bool()>& done)
    {
        ASSERT_TRUE(RunUntil(
            [&] {
                // Gives the network real time to work, as game time can run much faster than the
                // clock.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return done();
            },
            600));
    }

    // Being non-blocking, accept returns -1 at once while no client is waiting, so it can be
    // polled between frames.
    int _server = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::string _url;
    SystemNetwork& _network = Engine::Provide<INetwork>(std::make_unique<SystemNetwork>());
};

TEST_F(SystemNetworkTest, FramesGoOnWhileAServerThinksAndItsErrorStatusIsAnAnswer)
{
    ::listen(_server, 1);
    Task<WebResponse> request = Network::Get(_url);
    int client = -1;
    RunUntilDone([&] { return (client = ::accept(_server, nullptr, nullptr)) >= 0; });
    // Captures the descriptor by value, so it has to come after the accept.
    const Finally hangUp([client] { ::close(client); });
    RunFrames(10);
    EXPECT_FALSE(request.IsFinished());

    // The content length matches the two letters of "no", so the reply is complete although the
    // connection stays open.
    const std::string_view answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno";
    ASSERT_GT(::write(client, answer.data(), answer.size()), 0);
    RunUntilDone([&] { return request.IsFinished(); });
    // FieldsAre matches the fields by position and needs their exact number, so a change to
    // WebResponse's members shows up here.
    EXPECT_THAT(request.Result(), testing::FieldsAre(false, 404));
}

TEST_F(SystemNetworkTest, NoServerIsAConnectionError)
{
    Task<WebResponse> request = Network::Get(_url);
    RunUntilDone([&] { return request.IsFinished(); });
    EXPECT_TRUE(request.Result().connectionError);
}

} // namespace
} // namespace cafe
