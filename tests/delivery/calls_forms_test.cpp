// What each delivery call sends, for both boards, and the gift mail's form and its lost request.
#include <gtest/gtest.h>

#include "delivery/delivery_calls.h"
#include "delivery_fixture.h"
#include "game/delivery_board.h"
#include "record/request_ids.h"
#include "server/gift_save.h"

namespace {

using delivery::Kind;

class CallForms : public testing_support::DeliveryFixture {
 protected:
  // The form of the latest request as "key=value" in order, `ud` included, the link's request id aside.
  std::vector<std::string> form() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : scripted.sent.back().form)
      if (k != record::requestIdField) out.push_back(k + "=" + v);
    return out;
  }
};

TEST_F(CallForms, EachCallSendsItsFieldsInOrder) {
  g().myUid = 42;
  g().foreignDelivery.sNum = "0031";
  g().foreignDelivery.time = "2027-03-05 09:35:07";
  g().expressDelivery.sNum = "12";
  g().expressDelivery.time = "2027-03-05 09:35:07";  // the express end is the server's: not sent
  struct Row {
    Kind kind;
    std::function<void()> send;
    std::string endpoint;
    std::vector<std::string> form;
  };
  const Row rows[] = {
      {Kind::Overseas,
       [&] { delivery::registrationSave(g(), Kind::Overseas, "1,4,4,2,7", "3,120,5,9,2", "5,6,7,5,6"); },
       "func_No34",
       {"fg=100", "fe=100", "ft=1,4,4,2,7", "fn=3,120,5,9,2", "fm=5,6,7,5,6"}},
      {Kind::Express,
       [&] { delivery::registrationSave(g(), Kind::Express, "1,1,1,1,1", "1,2,3,4,5", "1,2,3,1,2"); },
       "func_No56",
       {"ud=42", "fg=100", "fe=100", "ft=1,1,1,1,1", "fn=1,2,3,4,5", "fm=1,2,3,1,2"}},
      {Kind::Overseas,
       [&] { delivery::participationSave(g(), Kind::Overseas, "007"); },
       "func_No52",
       {"ud=42", "sd=7"}},
      {Kind::Express,
       [&] { delivery::participationSave(g(), Kind::Express, "19"); },
       "func_No57",
       {"ud=42", "sd=19"}},
      {Kind::Overseas, [&] { delivery::dataLoad(g(), Kind::Overseas); }, "func_No35", {}},
      {Kind::Express, [&] { delivery::dataLoad(g(), Kind::Express); }, "func_No58", {"ud=42"}},
      {Kind::Overseas, [&] { delivery::prevDataLoad(g(), Kind::Overseas); }, "func_No43", {}},
      {Kind::Express, [&] { delivery::prevDataLoad(g(), Kind::Express); }, "func_No59", {"ud=42"}},
      {Kind::Overseas,
       [&] { delivery::doneSave(g(), Kind::Overseas); },
       "func_No37",
       {"dd=31", "foreignDeliveryTimerInfo=2027-03-05 09:35:07"}},
      {Kind::Express, [&] { delivery::doneSave(g(), Kind::Express); }, "func_No60", {"dd=12"}},
  };
  for (const Row& r : rows) {
    r.send();
    EXPECT_EQ(endpoint(scripted.sent.size() - 1), r.endpoint);
    EXPECT_EQ(form(), r.form) << r.endpoint;
  }
}

// A lost request goes out again with the same fields, three times, and then the connection error opens.
TEST_F(CallForms, ALostHandOverGoesOutAgainAsItWas) {
  g().myUid = 42;
  g().foreignDelivery.deliveringNo = 2;
  delivery::participationSave(g(), Kind::Overseas, "0042");
  g().myUid = 43;  // what a re-send carries is what was first sent
  for (int lost = 0; lost < 3; ++lost) {
    scripted.answer(0);
    EXPECT_EQ(form(), (std::vector<std::string>{"ud=42", "sd=42"}));
  }
  EXPECT_EQ(scripted.sent.size(), 4u);
  scripted.answer(0);
  EXPECT_EQ(popup(), "connectionerror");
}

TEST_F(CallForms, TheGiftMailNamesItsRecipientAndGoesAgainUnderItsId) {
  g().isMailBoxLoadNum = 1;
  server::zgQuillaModeGiftboxRegistrationSave(g(), "77", server::deliveryGiftTyp, server::deliveryGiftSubTyp,
                                              server::deliveryGiftAmount, "해외배송 완료 보상이에요~");
  EXPECT_EQ(endpoint(0), "func_No40");
  EXPECT_EQ(form(),
            (std::vector<std::string>{"ud=77", "ty=100", "sty=1", "rd=1", "tl=해외배송 완료 보상이에요~"}));
  reply(R"({"result":"error","message":"NotFound"})");
  EXPECT_EQ(g().isMailBoxLoadNum, 1);
  server::zgQuillaModeGiftboxRegistrationSave(g(), "77", "100", "1", "1", "번개배송 완료 보상이에요~");
  ok();
  EXPECT_EQ(g().isMailBoxLoadNum, 0) << "the map asks for the mailbox again";

  // A lost one goes again under the retry rule, with its own id, and opens the connection error only at
  // the limit.
  server::zgQuillaModeGiftboxRegistrationSave(g(), "78", "100", "1", "1", "번개배송 완료 보상이에요~");
  const std::string id = scripted.field(2, "rq");
  EXPECT_FALSE(id.empty());
  scripted.answer(0);
  ASSERT_EQ(scripted.sent.size(), 4u);
  EXPECT_EQ(scripted.field(3, "rq"), id);
  EXPECT_EQ(g().dataConnectCheckNum, 1);
  EXPECT_EQ(popup(), "");
  for (int i = 0; i < g().dataConnectCheckMaxNum; ++i) scripted.answer(0);
  EXPECT_EQ(popup(), "connectionerror");
}

}  // namespace
