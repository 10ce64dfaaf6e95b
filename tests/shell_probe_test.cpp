// The connectivity probe and its check: a GET that reports true or false (a request that
// never answers counts as false after a while), an address from the settings, and the
// check that logs "ok" once and then opens the friendly no-connection screen.
#include "shell/ValidaInternet.h"
#include "shell_fixture.h"

namespace silabeo::shelltest {
namespace {

const char* kProbe = "https://clients3.google.com/generate_204";

class Probe : public Shell {
 protected:
  ValidaInternet& probe() { return *d->app().findComponent<ValidaInternet>("ValidaInternet"); }
  // Runs the probe's sequence and gives every result it reports.
  std::vector<bool> run(float seconds) {
    auto results = std::make_shared<std::vector<bool>>();
    probe().startSequence("checkInternetConnection",
                          probe().checkInternetConnection([results](bool ok) { results->push_back(ok); }));
    d->advance(seconds);
    return *results;
  }
};

TEST_F(Probe, ReportsWhetherTheRequestCameBackWithoutAnError) {
  struct Case {
    SettingsData stored;
    std::optional<HttpResult> answer;  // none: no answer is scripted, as with no network
    const char* requested;
    bool result;
  };
  const Case cases[] = {
      {{}, HttpResult{true, 204, "", ""}, kProbe, true},
      {{}, HttpResult{false, 0, "Could not resolve host", ""}, kProbe, false},
      {{}, std::nullopt, kProbe, false},
      {{{"url.probe", "http://192.168.1.10/ok"}}, HttpResult{true, 200, "", "ok"}, "http://192.168.1.10/ok", true},
      {{{"url.probe", "market://details?id=x"}}, HttpResult{true, 204, "", ""}, kProbe, true},
      {{{"url.probe", "file:///etc/hosts"}}, HttpResult{true, 204, "", ""}, kProbe, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requested);
    open(c.stored);
    if (c.answer) d->host.httpAnswers[c.requested] = *c.answer;
    EXPECT_EQ(run(1.0f), std::vector<bool>{c.result});
    EXPECT_EQ(d->host.httpRequests, std::vector<std::string>{c.requested});
  }
}

TEST_F(Probe, ARequestThatNeverAnswersCountsAsNoConnectionOnceWithALogLine) {
  open();
  d->host.holdHttp = true;
  d->host.httpAnswers[kProbe] = HttpResult{true, 204, "", ""};
  auto results = std::make_shared<std::vector<bool>>();
  probe().startSequence("p", probe().checkInternetConnection([results](bool ok) { results->push_back(ok); }));
  d->advance(ValidaInternet::kEspera - 0.5f);
  EXPECT_TRUE(results->empty()) << "the game goes on meanwhile";
  d->advance(1.0f);
  EXPECT_EQ(*results, std::vector<bool>{false});
  EXPECT_EQ(linesWith("ValidaInternet: no answer from").size(), 1u);
  d->host.releaseHttp();  // the answer comes too late
  d->advance(1.0f);
  EXPECT_EQ(*results, std::vector<bool>{false});
}

TEST_F(Probe, EachRunIsOneRequestAndRemembersNothing) {
  open();
  d->host.httpAnswers[kProbe] = HttpResult{true, 204, "", ""};
  EXPECT_EQ(run(0.5f), std::vector<bool>{true});
  d->host.httpAnswers.clear();
  EXPECT_EQ(run(0.5f), std::vector<bool>{false});
  EXPECT_EQ(d->host.httpRequests.size(), 2u);
}

TEST_F(Probe, TheCheckSaysOkOnceThenOpensTheNoConnectionScreenWhichLeadsHome) {
  open();
  probe().con = true;
  probe().checkInternet();
  EXPECT_EQ(logged("ok"), 1);
  EXPECT_FALSE(probe().con);
  d->frame();
  EXPECT_EQ(d->app().sceneName(), "menu");
  probe().checkInternet();
  d->frame();
  ASSERT_EQ(d->app().sceneName(), "sinInternet");
  EXPECT_EQ(logged("ok"), 1);
  d->advance(0.5f);
  EXPECT_EQ(d->host.soundCount("sin_internet"), 1u) << "the screen says it aloud";
  d->tap("sonido");
  EXPECT_EQ(d->host.soundCount("sin_internet"), 2u);
  ASSERT_EQ(d->tap("Menu"), "Menu");
  d->frame();
  EXPECT_EQ(d->app().sceneName(), "menu");
}

}  // namespace
}  // namespace silabeo::shelltest
