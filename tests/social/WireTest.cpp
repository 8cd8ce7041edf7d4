#include "platform/network/HttpsClient.h"
#include "social/SocialTest.h"
#include "social/proto/player.pb.h"
#include "social/service/OxbrinUtils.h"

namespace social {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using backend::Fault;
using testing::AllOf;
using testing::HasSubstr;

class WireTest : public BackendTest {
protected:
    WireTest() { Launch(); }

    auto StartCall(GrpcChannel& channel, float timeoutSeconds = 60, CancellationToken cancellation = {}) {
        return Shared<engine::Tasks>().Start(
            OxbrinUtils::DoRequestV2(channel, rpc::kGetPlayerAccount, v1::GetPlayerAccountRequest(),
                                     *layer.LoginService, timeoutSeconds, cancellation));
    }
    GrpcChannel& Channel() const { return *layer.OxbrinClient->Channel(); }
    static const OxbrinAccessToken& Token() { return Login().CurrentPlayer()->AccessToken(); }

    static void ExpectFailure(const CheckedReply<v1::GetPlayerAccountResponse>& reply, StatusCode status) {
        EXPECT_FALSE(reply.response);
        EXPECT_EQ(reply.errors.TotalErrorCount(), 1);
        EXPECT_TRUE(reply.errors.HasErrorOfType(OxbrinUtils::GenericRcpExceptionError));
        EXPECT_THAT(reply.errors.ToString(), HasSubstr("Status: " + NameOf(status)));
        EXPECT_THAT(reply.errors.ToString(), Not(HasSubstr(Token().AccessToken())));
    }
};

TEST_F(WireTest, EachKindOfBrokenAnswerEndsInItsStatusAndTheChannelRecovers) {
    const std::pair<Fault, StatusCode> cases[] = {
        {Fault::CutConnection, StatusCode::Unavailable}, {Fault::Unavailable, StatusCode::Unavailable},
        {Fault::HtmlPage, StatusCode::Unavailable},      {Fault::MalformedFrame, StatusCode::Internal},
        {Fault::GarbageMessage, StatusCode::Internal},   {Fault::OversizedFrame, StatusCode::ResourceExhausted},
        {Fault::Flood, StatusCode::ResourceExhausted},
    };
    for (const auto& [fault, status] : cases) {
        SCOPED_TRACE(int(fault));
        server.Inject(fault);
        ExpectFailure(Await(StartCall(Channel())), status);
        EXPECT_FALSE(Await(layer.PlayerService->AuthenticateDeviceIdAsync("another-device", true, {})));
        EXPECT_TRUE(Await(layer.PlayerService->UnlinkFacebookAsync(Token(), {}))
                        .ErrorRegistry.HasErrorOfType(UnlinkResponse::UnknownError));
    }
    server.Inject(Fault::Dribble);
    EXPECT_TRUE(Await(layer.PlayerService->RefreshSessionAsync(Token(), {}))->AccessToken.IsValid());
}

TEST_F(WireTest, AServerThatIsNotTrustedIsToldNothing) {
    backend::LoopbackBackend stranger(serverFolder / "stranger");
    backend::LoopbackBackend misnamed(serverFolder / "misnamed", "DNS:elsewhere.test");
    GrpcChannel channels[] = {
        {stranger.Endpoint(), server.CaFile()}, {stranger.Endpoint(), ""}, {misnamed.Endpoint(), misnamed.CaFile()}};
    for (GrpcChannel& channel : channels) {
        const auto reply = Await(StartCall(channel));
        ExpectFailure(reply, StatusCode::Unavailable);
        EXPECT_THAT(reply.errors.ToString(), HasSubstr("certificate"));
    }
    EXPECT_EQ(stranger.CallCount("") + misnamed.CallCount(""), 0);
    EXPECT_THROW(GrpcChannel("http://127.0.0.1", ""), std::invalid_argument);
}

TEST_F(WireTest, FramesAndOtherCallsGoOnWhileACallHangsUntilItsDeadlineOrCancellation) {
    server.Inject(Fault::Stall, "GetPlayerAccount");
    engine::CancellationSource cancellation;
    const auto cancelled = StartCall(Channel(), 600, cancellation.Token());
    const auto closed = StartCall(Channel(), 600);
    const auto impatient = StartCall(Channel(), 0.2f);
    const auto other = Shared<engine::Tasks>().Start(Login().SetNewUniqueNickname("Patient"));
    SpinUntil([&] { return impatient.IsDone() && other.IsDone(); });
    ExpectFailure(impatient.Result(), StatusCode::DeadlineExceeded);
    EXPECT_EQ(other.Result(), SetNicknameResult::Success);

    cancellation.Cancel();
    SpinUntil([&] { return cancelled.IsDone(); });
    ExpectFailure(cancelled.Result(), StatusCode::Cancelled);

    EXPECT_FALSE(closed.IsDone());
    layer.OxbrinClient->Shutdown();
    ExpectFailure(Await(closed), StatusCode::Cancelled);
}

TEST_F(WireTest, ARefusedSessionIsNamedFromTheBinaryTrailer) {
    server.Store()->now = Token().ExpirationDateUtc();
    const auto reply = Await(StartCall(Channel()));
    EXPECT_TRUE(reply.errors.HasErrorOfType(ServerResponse::PlayerNotAuthenticatedError));
    EXPECT_THAT(reply.errors.ToString(),
                AllOf(HasSubstr("Request: GetPlayerAccountAsync Trace Id: trace-"), HasSubstr("Error: TOKEN_EXPIRED")));

    Login().Logout();
    EXPECT_TRUE(Await(StartCall(Channel())).errors.HasErrorOfType(ServerResponse::PlayerNotAuthenticatedError));
    EXPECT_EQ(server.CallCount("GetPlayerAccount"), 1);
}

TEST_F(WireTest, TheBackendsRefusalsBecomeTypedErrors) {
    IPlayerService& service = *layer.PlayerService;
    const auto holds = [](const ServerResponse& response, const ErrorType& type) {
        return response.ErrorRegistry.TotalErrorCount() == 1 && response.ErrorRegistry.HasErrorOfType(type);
    };
    EXPECT_TRUE(holds(*Await(service.AuthenticateFacebookLoginAsync("", true, {})),
                      AuthenticationResponse::WrongCredentialsError));
    EXPECT_TRUE(holds(*Await(service.AuthenticateFacebookLoginAsync("a-stranger", false, {})),
                      AuthenticationResponse::PlayerNotFoundError));
    EXPECT_TRUE(holds(*Await(service.RefreshSessionAsync({}, {})), AuthenticationResponse::RefreshTokenError));
    EXPECT_TRUE(holds(Await(service.LinkFacebookAsync(Token(), "", {})), LinkResponse::WrongCredentialsError));
    EXPECT_TRUE(holds(Await(service.LinkFacebookAsync({}, "no-session", {})), LinkResponse::UnknownError));
    EXPECT_TRUE(
        holds(Await(service.LinkDeviceIdAsync(Token(), "second-device", {})), LinkResponse::AlreadyLinkedError));
    EXPECT_TRUE(
        holds(Await(service.UnlinkAppleGameCenterAsync(Token(), {})), UnlinkResponse::CredentialIsNotLinkedError));
    EXPECT_TRUE(holds(Await(service.GetMultiplePlayersInfoRequestAsync({std::vector<std::string>(101, "x")}, {})),
                      GetMultiplePlayersInfoResponse::FetchSizeLimitReachedError));

    server.Inject(Fault::EmptyMessage);
    EXPECT_FALSE(Await(service.AuthenticateDeviceIdAsync("any-device", true, {})));
}

TEST_F(WireTest, ALinkedProviderSignsInToTheSameAccount) {
    IPlayerService& service = *layer.PlayerService;
    const GameCenterServerSignature signature{.TeamPlayerID = "team-player", .Signature = "\0\xff"s, .Timestamp = 1};
    ASSERT_TRUE(Await(service.LinkAppleGameCenterAsync(Token(), signature, {})).Success());
    EXPECT_EQ(
        Await(service.AuthenticateAppleGameCenterLoginAsync(signature, false, {}))->AccessToken.Payload().playerId,
        "player-1");
    EXPECT_EQ(Await(service.GetPlayerAccountAsync({}, {})).PlayerAccount->LinkedCredentialsCount(), 2);

    server.Store()->AddPlayer().nickname = "Neighbour";
    const auto infos = Await(service.GetMultiplePlayersInfoRequestAsync({{"nobody"s, "player-2"s}}, {}));
    EXPECT_FALSE(infos.GetPlayerInfo("nobody"));
    EXPECT_EQ(infos.GetPlayerInfo("player-2")->Nickname, "Neighbour");
}

TEST_F(WireTest, ALargeStateTravelsBothWays) {
    const CallOptions options{Token().BearerTokenMetadata(), OxbrinUtils::GetRequestTimeout(60)};
    const std::string hay = '"' + std::string(1 << 20, 'h') + '"';
    v1::SetPlayerStateRequest upload;
    upload.set_value(R"({"hay":)" + hay + "}");
    upload.set_version("0");
    EXPECT_EQ(Await(Channel().Call(rpc::kSetPlayerState, upload, options)).response.success().version(), "1");
    EXPECT_EQ(Await(Channel().Call(rpc::kSetPlayerState, upload, options)).response.error(),
              v1::SetPlayerStateResponse::VERSION_MISMATCH);

    v1::GetPlayerStateRequest download;
    download.set_pointer("/hay");
    EXPECT_TRUE(
        Await(Channel().Call(rpc::kGetPlayerState, download, options)).response.success().playerstate().value() == hay);
}

TEST(GrpcWebTest, AnswersAreReadAsAnyServerMayWriteThem) {
    const std::string message = "\0\0\0\0\2hi"s;
    const auto trailers = [](std::string_view text) { return grpc_web::Frame(grpc_web::FrameKind::Trailers, text); };
    const std::string ok = trailers("grpc-status: 0\r\n");
    const struct {
        int http;
        std::string headers;
        std::string body;
        StatusCode expected;
    } cases[] = {
        {200, "", message + ok, StatusCode::OK},
        {200, "Content-Type: Application/GRPC-Web+proto; x=y", message + trailers("GRPC-STATUS:0"), StatusCode::OK},
        {200, "grpc-status: 0", message, StatusCode::OK},
        {200, "", trailers("grpc-status: 5\r\n"), StatusCode::NotFound},
        {200, "", message + trailers("grpc-status: 7\r\n"), StatusCode::PermissionDenied},
        {200, "grpc-status: 16", "", StatusCode::Unauthenticated},
        {503, "grpc-status: 8", "", StatusCode::ResourceExhausted},
        {200, "", message + trailers("grpc-status: 0x\r\n"), StatusCode::Unknown},
        {200, "grpc-status: 99", "", StatusCode::Unknown},
        {200, "content-type: text/html", "<html>Sign in to the hotel's network</html>", StatusCode::Unknown},
        {200, "content-type: application/grpc-web-text", "AAAAAAA=", StatusCode::Unknown},
        {404, "", "", StatusCode::Unimplemented},
        {200, "", message, StatusCode::Internal},
        {200, "", ok, StatusCode::Internal},
        {200, "", message + message + ok, StatusCode::Internal},
        {200, "", message + ok + message, StatusCode::Internal},
        {200, "", "\1\0\0\0\0"s + ok, StatusCode::Internal},
        {200, "", message + ok.substr(0, 3), StatusCode::Internal},
    };
    for (const auto& [http, headers, body, expected] : cases) {
        SCOPED_TRACE(headers + testing::PrintToString(body));
        platform::HttpsResponse response{.status = http, .body = body};
        response.headers.AddLines("content-type: application/grpc-web\r\n" + headers);
        try {
            EXPECT_EQ(grpc_web::ReadReply(response).response, "hi");
            EXPECT_EQ(expected, StatusCode::OK);
        } catch (const RpcException& failure) {
            EXPECT_EQ(NameOf(failure.Status()), NameOf(expected));
        }
    }
}

TEST(GrpcWebTest, BinaryTrailersAreBase64WithOrWithoutPadding) {
    const auto read = [](const char* value) { return FindBinary({{"Key-Bin", value}}, "key-bin"); };
    EXPECT_EQ(read("CAI"), "\x08\x02");
    EXPECT_EQ(read("CAI=,CAM="), "\x08\x02");
    EXPECT_EQ(read(""), "");
    EXPECT_EQ(read("C*I"), std::nullopt);
}

}  // namespace
}  // namespace social
