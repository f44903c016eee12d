#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "nrv_com/com.h"

namespace nrv::com {
namespace {

class IGreeter : public IUnknown {
 public:
  static constexpr Iid iid = Guid::parse("{E1952FA8-7B9F-4A04-AA44-90818B2D2421}");
  virtual int greet() = 0;

 protected:
  ~IGreeter() = default;
};

class IOther : public IUnknown {
 public:
  static constexpr Iid iid = Guid::parse("{AAB23B14-6666-4473-A6E9-EF60F0607685}");

 protected:
  ~IOther() = default;
};

std::atomic<int> liveGreeters{0};

class Greeter final : public ComObject<IGreeter> {
 public:
  Greeter() { ++liveGreeters; }
  ~Greeter() override { --liveGreeters; }
  int greet() override { return 42; }
};

constexpr Clsid kGreeterClass = Guid::parse("{0B5E4C6A-1D2E-4F30-8A9B-0C1D2E3F4A5B}");

TEST(ResultMessage, KnownCodesHaveTheSystemTextsAndUnknownOnesNone) {
  EXPECT_EQ(resultMessage(S_OK), "The operation completed successfully.");
  EXPECT_EQ(resultMessage(E_FAIL), "Unspecified error");
  EXPECT_EQ(resultMessage(E_ABORT), "Operation aborted");
  EXPECT_EQ(resultMessage(E_NOINTERFACE), "No such interface supported");
  EXPECT_EQ(resultMessage(REGDB_E_CLASSNOTREG), "Class not registered");
  EXPECT_EQ(resultMessage(makeResult(0x80041234u)), std::nullopt);
  registerResultMessage(makeResult(0x80041234u), "Added by a component");
  EXPECT_EQ(resultMessage(makeResult(0x80041234u)), "Added by a component");
}

TEST(Guid, ParsesTheRegistryFormAndPrintsItBack) {
  constexpr Guid guid = Guid::parse("{c21cdb6e-f414-46e4-a636-80a566e0ed37}");
  EXPECT_EQ(guid.data1, 0xC21CDB6Eu);
  EXPECT_EQ(guid.data2, 0xF414u);
  EXPECT_EQ(guid.data4[0], 0xA6u);
  EXPECT_EQ(guid.data4[7], 0x37u);
  EXPECT_EQ(guid.toString(), "{C21CDB6E-F414-46E4-A636-80A566E0ED37}");
  EXPECT_NE(guid, IUnknown::iid);
  EXPECT_THROW((void)Guid::parseChecked("C21CDB6E-F414-46E4-A636-80A566E0ED37"), const char*);
  EXPECT_THROW((void)Guid::parseChecked("{C21CDB6E-F414-46E4-A636-80A566E0ED3G}"), const char*);
}

TEST(ComObject, QueryInterfaceAnswersItsInterfacesWithACountedReference) {
  {
    ComPtr<IGreeter> greeter = makeComObject<Greeter>();
    ComPtr<IUnknown> unknown;
    ASSERT_EQ(greeter.queryInto(unknown), S_OK);
    ComPtr<IGreeter> again;
    ASSERT_EQ(unknown.queryInto(again), S_OK);
    EXPECT_EQ(again.get(), greeter.get());
    EXPECT_EQ(again->greet(), 42);

    ComPtr<IOther> other;
    EXPECT_EQ(greeter.queryInto(other), E_NOINTERFACE);
    EXPECT_FALSE(other);
    EXPECT_EQ(greeter->QueryInterface(IGreeter::iid, nullptr), E_INVALIDARG);
    EXPECT_EQ(liveGreeters.load(), 1);
  }
  EXPECT_EQ(liveGreeters.load(), 0);
}

TEST(ComObject, ReferencesTakenAndDroppedOnManyThreadsFreeTheObjectOnce) {
  {
    ComPtr<IGreeter> greeter = makeComObject<Greeter>();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
      threads.emplace_back([greeter] {
        for (int i = 0; i < 1000; ++i) {
          ComPtr<IGreeter> copy = greeter;
          ComPtr<IUnknown> unknown;
          copy.queryInto(unknown);
        }
      });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(liveGreeters.load(), 1);
  }
  EXPECT_EQ(liveGreeters.load(), 0);
}

TEST(Bstr, KeepsItsLengthAndEmbeddedZerosAndFreesItsBlock) {
  const std::size_t blocksBefore = liveTaskMemBlocks();
  {
    UniqueBstr text(SysAllocString(u"DeckLink"));
    EXPECT_EQ(SysStringLen(text.get()), 8u);
    EXPECT_EQ(text.view(), u"DeckLink");
    UniqueBstr withZero(allocBstr(std::u16string_view(u"a\0b", 3)));
    EXPECT_EQ(SysStringLen(withZero.get()), 3u);
    EXPECT_EQ(withZero.get()[3], u'\0');
    EXPECT_EQ(liveTaskMemBlocks(), blocksBefore + 2);
  }
  EXPECT_EQ(liveTaskMemBlocks(), blocksBefore);
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  SysFreeString(nullptr);
}

TEST(Apartment, EachThreadEntersAndLeavesOnItsOwn) {
  std::thread([] {
    EXPECT_FALSE(isComInitializedOnThisThread());
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
    std::thread([] { EXPECT_FALSE(isComInitializedOnThisThread()); }).join();
    CoUninitialize();
    EXPECT_TRUE(isComInitializedOnThisThread());
    CoUninitialize();
    EXPECT_FALSE(isComInitializedOnThisThread());
    EXPECT_EQ(CoInitializeEx(reinterpret_cast<void*>(1), COINIT_APARTMENTTHREADED), E_INVALIDARG);
  }).join();
}

class CoCreateInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(succeeded(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  }
  void TearDown() override {
    unregisterClass(kGreeterClass);
    CoUninitialize();
  }
};

TEST_F(CoCreateInstanceTest, CreatesARegisteredClass) {
  registerClass(kGreeterClass, [](const Iid& iid, void** out) {
    ComPtr<IGreeter> greeter = makeComObject<Greeter>();
    return greeter->QueryInterface(iid, out);
  });
  ComPtr<IGreeter> greeter;
  ASSERT_EQ(CoCreateInstance(kGreeterClass, nullptr, CLSCTX_ALL, IGreeter::iid, greeter.putVoid()),
            S_OK);
  EXPECT_EQ(greeter->greet(), 42);
  ComPtr<IOther> other;
  EXPECT_EQ(CoCreateInstance(kGreeterClass, nullptr, CLSCTX_ALL, IOther::iid, other.putVoid()),
            E_NOINTERFACE);
}

TEST_F(CoCreateInstanceTest, RefusesWhatItCannotServe) {
  ComPtr<IGreeter> greeter;
  EXPECT_EQ(CoCreateInstance(kGreeterClass, nullptr, CLSCTX_ALL, IGreeter::iid, greeter.putVoid()),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(CoCreateInstance(kGreeterClass, nullptr, CLSCTX_ALL, IGreeter::iid, nullptr),
            E_POINTER);

  registerClass(kGreeterClass,
                [](const Iid&, void**) -> HRESULT { throw std::runtime_error("driver bug"); });
  EXPECT_EQ(CoCreateInstance(kGreeterClass, nullptr, CLSCTX_ALL, IGreeter::iid, greeter.putVoid()),
            E_UNEXPECTED);
  EXPECT_FALSE(greeter);

  ComPtr<IGreeter> outer = makeComObject<Greeter>();
  EXPECT_EQ(
      CoCreateInstance(kGreeterClass, outer.get(), CLSCTX_ALL, IGreeter::iid, greeter.putVoid()),
      CLASS_E_NOAGGREGATION);

  std::thread([] {
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(kGreeterClass, nullptr, CLSCTX_ALL, IGreeter::iid, &out),
              CO_E_NOTINITIALIZED);
    EXPECT_EQ(out, nullptr);
  }).join();
}

}  // namespace
}  // namespace nrv::com
